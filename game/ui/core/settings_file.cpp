#include "game/ui/core/settings_file.h"

#include "game/logic/byte_codec.h"
#include "game/logic/records_codec.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

constexpr size_t kConventionsOffset = 4;

SettingsFileRead Damaged(int text, size_t offset) {
    return {std::nullopt, FileProblem{text, static_cast<int>(offset)}};
}

}  // namespace

SettingsFileRead ParseSettingsFile(std::span<const uint8_t> bytes) {
    if (bytes.size() < kSettingsHeadSize) return Damaged(msg::kProblemEndsEarly, bytes.size());
    SettingsFile settings;
    ByteReader in(bytes);
    settings.View3D = in.U8();
    settings.FaceSet = in.U8();
    settings.BackSet = in.U8();
    settings.ColourSet = in.U8();
    in.Bytes(settings.Conventions.Bytes);
    uint8_t sounds = in.U8();
    uint8_t music = in.U8();
    if (settings.View3D > 1) return Damaged(msg::kProblemBadByte, 0);
    if (auto bad = FirstInvalidConventionByte(settings.Conventions))
        return Damaged(msg::kProblemBadByte, kConventionsOffset + *bad);
    if (sounds > 1) return Damaged(msg::kProblemBadByte, 37);
    if (music > 1) return Damaged(msg::kProblemBadByte, 38);
    settings.SoundsOn = sounds == 1;
    settings.MusicOn = music == 1;
    if (in.Remaining() == 0) return {settings, std::nullopt};

    size_t length = in.U8();
    if (in.Remaining() < length) return Damaged(msg::kProblemEndsEarly, bytes.size());
    std::string folder(length, '\0');
    in.Bytes(std::span(reinterpret_cast<uint8_t*>(folder.data()), length));
    settings.DialogFolder = std::move(folder);
    if (in.Remaining() == 0) return {settings, std::nullopt};

    std::array<SeatRecord, kSeatCount> seats;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        size_t offset = in.Position();
        if (in.Remaining() < kSeatRecordSize) return Damaged(msg::kProblemEndsEarly, bytes.size());
        ByteReader record(bytes.subspan(offset, kSeatRecordSize));
        if (!ReadRecord(record, seats[seat]) || seats[seat].Seat != seat)
            return Damaged(msg::kProblemBadByte, offset);
        in.Skip(kSeatRecordSize);
    }
    if (in.Remaining() > 0) return Damaged(msg::kProblemTrailingBytes, in.Position() - 1);
    settings.Seats = seats;
    return {settings, std::nullopt};
}

std::vector<uint8_t> EncodeSettingsFile(const SettingsFile& settings) {
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    out.U8(settings.View3D);
    out.U8(settings.FaceSet);
    out.U8(settings.BackSet);
    out.U8(settings.ColourSet);
    out.Bytes(settings.Conventions.Bytes);
    out.U8(settings.SoundsOn ? 1 : 0);
    out.U8(settings.MusicOn ? 1 : 0);
    std::string folder = settings.DialogFolder.value_or("");
    if (folder.size() > kSettingsFolderMaxLength) folder.clear();
    out.U8(static_cast<uint8_t>(folder.size()));
    out.Bytes(std::span(reinterpret_cast<const uint8_t*>(folder.data()), folder.size()));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SeatRecord record;
        record.Seat = SeatIndex(seat);
        WriteRecord(out, settings.Seats ? (*settings.Seats)[seat] : record);
    }
    return bytes;
}

void RestoreSeats(const std::array<SeatRecord, kSeatCount>& seats, GameState& game) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        game.Seats[seat] = seats[seat];
        if (seats[seat].Kind != PlayerKind::LocalHuman) game.Seats[seat].Kind = PlayerKind::Computer;
    }
}

void LimitPictureSets(uint8_t& faceSet, uint8_t& backSet, uint8_t& colourSet) {
    if (faceSet == 0 || faceSet > 4) faceSet = 1;
    if (backSet == 0 || backSet > 4) backSet = 1;
    if (colourSet == 0 || colourSet > 8) colourSet = 1;
}

}  // namespace zarna
