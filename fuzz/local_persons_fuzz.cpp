// The local persons file "osoba3.cfg": what is accepted is sound and is written back the same.
#include "fuzz/fuzz_support.h"
#include "game/ui/core/local_persons.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    const LocalPersonsRead read = ParseLocalPersons(fuzz::AsText(data, size));
    if (read.Problem) {
        fuzz::Require(read.Persons.empty(), "a damaged file gives no persons");
        fuzz::Require(read.Problem->Text != 0 && read.Problem->Where >= 1, "a damaged file says where");
        return 0;
    }
    for (const LocalPerson& person : read.Persons) {
        fuzz::Require(!person.Nick.empty() && person.Nick.size() <= kNickMaxLength, "nicks keep their limit");
        fuzz::Require(person.Picture >= 0 && person.Picture <= kPictureMax, "pictures are in range");
    }
    const std::optional<std::string> written = FormatLocalPersons(read.Persons);
    fuzz::Require(written.has_value(), "accepted persons can be written");
    const LocalPersonsRead again = ParseLocalPersons(*written);
    fuzz::Require(!again.Problem && again.Persons == read.Persons, "the persons read back as written");
    return 0;
}
