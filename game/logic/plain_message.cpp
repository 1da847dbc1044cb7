#include "game/logic/plain_message.h"

#include <iostream>
#include <utility>

#include "platform/cp1250.h"

namespace zarna {
namespace {

PlainMessageSink& CurrentSink() {
    static PlainMessageSink sink;
    return sink;
}

}  // namespace

void SetPlainMessageSink(PlainMessageSink sink) { CurrentSink() = std::move(sink); }

void ShowPlainMessage(std::string_view cp1250Text) {
    if (CurrentSink()) {
        CurrentSink()(cp1250Text);
        return;
    }
    std::cerr << Cp1250ToUtf8(cp1250Text) << '\n';
}

}  // namespace zarna
