// The plain message box of the game logic: a port that the window shell fills in.
#pragma once

#include <functional>
#include <string_view>

namespace zarna {

// Receives a message text in CP1250.
using PlainMessageSink = std::function<void(std::string_view cp1250Text)>;

// Until a sink is set, and after it is reset with an empty one, messages go to standard error in UTF-8.
void SetPlainMessageSink(PlainMessageSink sink);
void ShowPlainMessage(std::string_view cp1250Text);

}  // namespace zarna
