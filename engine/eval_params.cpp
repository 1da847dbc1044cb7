#include "engine/eval_params.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>
#include <memory>

namespace lewomat {
namespace {

using FileHandle = std::unique_ptr<FILE, int (*)(FILE*)>;

bool IsSpace(int c) { return c != EOF && std::isspace(static_cast<unsigned char>(c)); }

int DigitValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// A pass over the words of the file, one character at a time.
class WordReader {
  public:
    explicit WordReader(FILE* file) : file_(file) {}

    // Passes over the next label (of any length); false at the end of the file.
    bool SkipLabel() {
        int c = std::getc(file_);
        if (!labelStarted_) {
            while (IsSpace(c)) c = std::getc(file_);
            if (c == EOF) return false;
        }
        labelStarted_ = false;
        while (c != EOF && !IsSpace(c)) c = std::getc(file_);
        if (c != EOF) std::ungetc(c, file_);
        return true;
    }

    enum class Value { kRead, kNotANumber, kEndOfFile };

    // Reads an integer in the manner of scanf's %i. What follows its digits starts the next label;
    // so does a word with no digits in front, for which kNotANumber is returned.
    Value ReadInteger(int32_t& value) {
        int c = std::getc(file_);
        while (IsSpace(c)) c = std::getc(file_);
        if (c == EOF) return Value::kEndOfFile;
        bool negative = false;
        if (c == '+' || c == '-') {
            negative = c == '-';
            c = std::getc(file_);
            labelStarted_ = true;  // a lone sign belongs to the next label
        }
        if (DigitValue(c) > 9) {
            Unread(c);
            return Value::kNotANumber;
        }
        int base = 10;
        if (c == '0') {
            base = 8;
            c = std::getc(file_);
            if (c == 'x' || c == 'X') {
                const int next = std::getc(file_);
                if (DigitValue(next) < 16) {
                    base = 16;
                    c = next;
                } else {
                    Unread(next);
                    labelStarted_ = true;  // "0x" without digits reads as 0 followed by a label "x..."
                    value = 0;
                    return Value::kRead;
                }
            } else {
                Unread(c);
                c = '0';
            }
        }
        int64_t magnitude = 0;
        constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
        while (DigitValue(c) < base) {
            magnitude = std::min(magnitude * base + DigitValue(c), kLimit);
            c = std::getc(file_);
        }
        Unread(c);
        labelStarted_ = false;
        const int64_t signedValue = negative ? -magnitude : magnitude;
        value = static_cast<int32_t>(std::clamp<int64_t>(signedValue, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
        return Value::kRead;
    }

  private:
    void Unread(int c) {
        if (c != EOF) std::ungetc(c, file_);
    }

    FILE* file_;
    bool labelStarted_ = false;  // the characters read last are the start of the next label
};

}  // namespace

void ReadEvalParams(const std::filesystem::path& file, EvalParams& params) {
    FileHandle handle(std::fopen(file.c_str(), "r"), &std::fclose);
    if (!handle) return;
    WordReader reader(handle.get());
    for (int32_t& weight : params.Weights) {
        if (!reader.SkipLabel()) return;
        int32_t value = 0;
        switch (reader.ReadInteger(value)) {
            case WordReader::Value::kRead:
                weight = value;
                break;
            case WordReader::Value::kNotANumber:
                break;
            case WordReader::Value::kEndOfFile:
                return;
        }
    }
}

}  // namespace lewomat
