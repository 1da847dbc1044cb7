#include "game/logic/data_file.h"

#include <system_error>

#include "platform/file_io.h"

namespace zarna {
namespace {

std::string Message(const std::filesystem::path& file, const std::string& problem, DataFileError::Place place,
                    int number) {
    std::string text = "Błąd pliku " + file.string();
    if (place == DataFileError::Place::Line) text += ", wiersz " + std::to_string(number);
    if (place == DataFileError::Place::Record) text += ", rekord " + std::to_string(number);
    return text + ": " + problem;
}

}  // namespace

DataFileError::DataFileError(std::filesystem::path file, std::string problem, Place place, int number)
    : std::runtime_error(Message(file, problem, place, number)),
      file_(std::move(file)),
      problem_(std::move(problem)),
      place_(place),
      number_(number) {}

std::string ReadDataFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) throw DataFileError(file, "brak pliku");
    if (std::filesystem::is_directory(file, error)) throw DataFileError(file, "to jest folder, nie plik");
    std::optional<std::string> content = ReadWholeFile(file);
    if (!content) throw DataFileError(file, "nie można odczytać pliku");
    return std::move(*content);
}

}  // namespace zarna
