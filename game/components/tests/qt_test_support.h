// Helpers for the tests of Qt windows: the application object and screenshots to look at.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QWidget>

namespace zarna {

// Creates the one QApplication of the test program on first use (offscreen when nothing else is set).
void RequireQApplication();

// A test fixture whose widgets may be members: the application exists before they are made.
class QtWidgetTest : public ::testing::Test {
  protected:
    QtWidgetTest() { RequireQApplication(); }
};

// Saves the widget as it is drawn to screenshots/<name>.png in the test programs' folder; returns the path.
QString SaveScreenshot(QWidget& widget, const QString& name);
// Saves a picture the same way.
QString SaveScreenshot(const QImage& picture, const QString& name);

// The widget drawn into an image of its size.
QImage Render(QWidget& widget);

}  // namespace zarna
