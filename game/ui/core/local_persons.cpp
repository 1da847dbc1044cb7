#include "game/ui/core/local_persons.h"

#include "game/logic/text_tables.h"
#include "game/ui/core/text_lines.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

bool ValidNick(std::string_view nick) {
    return !IsBlankLine(nick) && nick.size() <= kNickMaxLength && nick.find('\n') == std::string_view::npos;
}

bool ValidPicture(int32_t picture) { return picture >= 0 && picture <= kPictureMax; }

}  // namespace

LocalPersonsRead ParseLocalPersons(std::string_view bytes) {
    std::vector<std::string_view> lines = SplitLines(bytes);
    while (!lines.empty() && IsBlankLine(lines.back())) lines.pop_back();
    auto damaged = [](int text, size_t index) {
        return LocalPersonsRead{{}, FileProblem{text, static_cast<int>(index) + 1}};
    };
    LocalPersonsRead read;
    for (size_t i = 0; i < lines.size(); i += 2) {
        std::string_view nick = lines[i];
        if (IsBlankLine(nick)) return damaged(msg::kProblemEmptyName, i);
        if (nick.size() > kNickMaxLength) return damaged(msg::kProblemTextTooLong, i);
        if (i + 1 == lines.size()) return damaged(msg::kProblemEndsEarly, i + 1);
        auto picture = LeadingIntegers(lines[i + 1], 1);
        if (!picture) return damaged(msg::kProblemNotANumber, i + 1);
        if (!ValidPicture((*picture)[0])) return damaged(msg::kProblemOutOfRange, i + 1);
        read.Persons.push_back({std::string(nick), (*picture)[0]});
    }
    return read;
}

std::optional<std::string> FormatLocalPersons(const std::vector<LocalPerson>& persons) {
    std::string bytes;
    for (const LocalPerson& person : persons) {
        if (!ValidNick(person.Nick) || !ValidPicture(person.Picture)) return std::nullopt;
        bytes += person.Nick + "\r\n" + std::to_string(person.Picture) + "\r\n";
    }
    return bytes;
}

}  // namespace zarna
