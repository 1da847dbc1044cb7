// TPageControl2: the page control of the conventions dialog, with nothing of its own.
#pragma once

#include <QTabWidget>

namespace zarna {

class TPageControl2 : public QTabWidget {
    Q_OBJECT

  public:
    using QTabWidget::QTabWidget;
};

}  // namespace zarna
