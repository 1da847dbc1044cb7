// The table's questions and notices in the game's message box, shown modally with the network timer
// stopped (RunModal).
#pragma once

#include "game/table/table_ports.h"

namespace zarna {

class MessageBoxDialogs final : public TableDialogs {
  public:
    bool Ask(std::string_view title, std::string_view text, std::string_view yes, std::string_view no) override;
    bool Choose(const BoxText& box, std::string_view first, std::string_view second) override;
    void Inform(const BoxText& box) override;
};

}  // namespace zarna
