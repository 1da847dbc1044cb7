// Reading the game's data files, and the error that names a bad one.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zarna {

// A data file that is missing, unreadable or malformed. what() is UTF-8 and names the file and, where it
// applies, the line (text files) or the record (binary files) at fault.
class DataFileError : public std::runtime_error {
public:
    enum class Place { File, Line, Record };

    DataFileError(std::filesystem::path file, std::string problem, Place place = Place::File, int number = 0);

    const std::filesystem::path& File() const { return file_; }
    const std::string& Problem() const { return problem_; }
    Place Where() const { return place_; }
    int Number() const { return number_; }  // the line or record, counted from 1

private:
    std::filesystem::path file_;
    std::string problem_;
    Place place_;
    int number_;
};

// The whole content of a file; a missing or unreadable file throws DataFileError.
std::string ReadDataFile(const std::filesystem::path& file);

}  // namespace zarna
