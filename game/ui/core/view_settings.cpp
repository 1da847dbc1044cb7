#include "game/ui/core/view_settings.h"

#include <vector>

#include "game/logic/text_tables.h"
#include "game/ui/core/text_lines.h"
#include "game/ui/core/uStale.h"

namespace zarna {
namespace {

constexpr int kRequiredLines = 37;
constexpr int kLinesWithTimeout = 40;

// Reads the lines in order; the first problem stops it.
class LineReader {
  public:
    explicit LineReader(std::string_view bytes) : lines_(SplitLines(bytes)) {}

    std::optional<FileProblem> Problem() const { return problem_; }

    void Label(int line) { Line(line); }

    // True when something other than blank lines follows `line`.
    bool GoesOnAfter(int line) const {
        for (size_t i = static_cast<size_t>(line); i < lines_.size(); ++i)
            if (!IsBlankLine(lines_[i])) return true;
        return false;
    }

    std::string Text(int line) {
        std::string_view text = Line(line);
        if (!problem_ && text.size() > kHelpFileNameMaxLength)
            problem_ = FileProblem{msg::kProblemTextTooLong, line};
        return problem_ ? std::string() : std::string(text);
    }

    int32_t Integer(int line) {
        std::vector<int32_t> numbers = Integers(line, 1);
        return numbers.empty() ? 0 : numbers[0];
    }

    Rgb Colour(int line) {
        std::vector<int32_t> numbers = Integers(line, 3);
        if (numbers.size() != 3) return {};
        return {static_cast<uint8_t>(numbers[0]), static_cast<uint8_t>(numbers[1]),
                static_cast<uint8_t>(numbers[2])};
    }

    void ColourTable(int firstLine, zarna::ColourTable& table) {
        for (size_t i = 0; i < table.size(); ++i) table[i] = Colour(firstLine + static_cast<int>(i));
    }

  private:
    std::string_view Line(int line) {
        if (problem_) return {};
        if (line > static_cast<int>(lines_.size())) {
            problem_ = FileProblem{msg::kProblemEndsEarly, line};
            return {};
        }
        return lines_[line - 1];
    }

    std::vector<int32_t> Integers(int line, size_t count) {
        std::string_view text = Line(line);
        if (problem_) return {};
        auto numbers = LeadingIntegers(text, count);
        if (!numbers) {
            problem_ = FileProblem{msg::kProblemNotANumber, line};
            return {};
        }
        return *numbers;
    }

    std::vector<std::string_view> lines_;
    std::optional<FileProblem> problem_;
};

}  // namespace

Rgb ColourOfSet(const ColourTable& table, int colourSet) {
    return colourSet >= 1 && colourSet <= 6 ? table[colourSet - 1] : table[0];
}

ViewSettingsRead ParseViewSettings(std::string_view bytes) {
    ViewSettings settings;
    LineReader reader(bytes);
    reader.Label(1);
    settings.DebugFlag = reader.Integer(2) != 0;
    reader.Label(3);
    settings.ConventionsHelpFile = reader.Text(4);
    settings.ProgramHelpFile = reader.Text(5);
    reader.Label(6);
    settings.PrintingEnabled = reader.Integer(7) != 0;
    reader.Label(8);
    reader.ColourTable(9, settings.TableColours);
    reader.Label(15);
    reader.ColourTable(16, settings.WindowFontColours);
    reader.Label(22);
    settings.SoundDefault = reader.Integer(23) != 0;
    reader.Label(24);
    reader.ColourTable(25, settings.CardFrameOuterColours);
    reader.Label(31);
    reader.ColourTable(32, settings.CardFrameInnerColours);
    if (!reader.Problem() && reader.GoesOnAfter(kRequiredLines)) {
        reader.Label(38);
        settings.NetTimeoutTicks = reader.Integer(39);
        if (!reader.Problem() && settings.NetTimeoutTicks < 1)
            return {{}, FileProblem{msg::kProblemOutOfRange, 39}};
        settings.NetTimeoutOn = reader.Integer(kLinesWithTimeout) != 0;
    }
    if (reader.Problem()) return {{}, reader.Problem()};
    return {settings, std::nullopt};
}

}  // namespace zarna
