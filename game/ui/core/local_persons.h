// The local persons file "osoba3.cfg": two lines per person, the nick and the picture number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/core/file_problem.h"

namespace zarna {

inline constexpr size_t kNickMaxLength = 20;
inline constexpr int32_t kPictureMax = 8;  // pictures 0..8

struct LocalPerson {
    std::string Nick;  // CP1250, 1..20 characters
    int32_t Picture = 0;
    bool operator==(const LocalPerson&) const = default;
};

struct LocalPersonsRead {
    std::vector<LocalPerson> Persons;  // none when the file is damaged
    std::optional<FileProblem> Problem;
};

// An empty or blank nick, a nick over 20 characters, a picture line that is not a number of 0..8 or
// a last nick without its picture line make the file damaged. Blank lines at the end are ignored.
LocalPersonsRead ParseLocalPersons(std::string_view bytes);

// The file's bytes, or nothing when a nick would not read back as written (empty, longer than 20
// characters, holding a line feed) or a picture lies outside 0..8. A carriage return inside a nick
// reads back, so a file that was read can always be written again.
std::optional<std::string> FormatLocalPersons(const std::vector<LocalPerson>& persons);

}  // namespace zarna
