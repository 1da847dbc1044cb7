// Draws every picture of the DANE tree into a program folder.
// Usage: zarna_assetgen <DejaVu font folder> <DANE folder>
#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/assetgen/bmp_file.h"
#include "tools/assetgen/cards.h"
#include "tools/assetgen/colour_sets.h"
#include "tools/assetgen/paint_kit.h"
#include "tools/assetgen/pictures.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

class TreeWriter {
public:
    explicit TreeWriter(fs::path root) : root_(std::move(root)) {}

    void Write(const fs::path& relative, const QImage& image) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        RgbPicture picture;
        picture.width = rgb.width();
        picture.height = rgb.height();
        picture.rgb.resize(size_t(picture.width) * picture.height * 3);
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(rgb.constScanLine(y), picture.width * 3, picture.Pixel(0, y));
        }
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        const std::vector<uint8_t> bytes = EncodeBmp(picture);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::cerr << "cannot write " << path << "\n";
            failed_ = true;
        }
    }

    bool Failed() const { return failed_; }

private:
    fs::path root_;
    bool failed_ = false;
};

// Card files: set, suit, rank and variant digits; sets 2..4 hold only the jack, queen and king.
void WriteCards(TreeWriter& out) {
    for (int set = 1; set <= 4; ++set) {
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = set == 1 ? 2 : 11; rank <= (set == 1 ? 14 : 13); ++rank) {
                const QImage upright = art::CardFace(set, suit, rank);
                const std::string stem = std::to_string(set) + std::to_string(suit) + std::to_string(rank);
                out.Write(fs::path("KARTY") / (stem + "1.bmp"), upright);
                out.Write(fs::path("KARTY") / (stem + "2.bmp"), art::LyingLeft(upright));
                out.Write(fs::path("KARTY") / (stem + "3.bmp"), art::LyingRight(upright));
            }
        }
    }
    for (int back = 1; back <= 4; ++back) {
        const QImage upright = art::CardBack(back);
        const std::string stem = "revers" + std::to_string(back);
        out.Write(fs::path("KARTY") / (stem + "1.bmp"), upright);
        out.Write(fs::path("KARTY") / (stem + "2.bmp"), art::LyingLeft(upright));
        out.Write(fs::path("KARTY") / (stem + "3.bmp"), art::LyingRight(upright));
    }
}

void WriteTextures(TreeWriter& out, const fs::path& folder, const art::ColourSet& set) {
    out.Write(folder / "panBorder.bmp", art::PanelBorder(set));
    out.Write(folder / "panClient.bmp", art::PanelClient(set));
    out.Write(folder / "panHeader.bmp", art::PanelHeader(set));
    out.Write(folder / "gridHeader.bmp", art::GridHeader(set));
    out.Write(folder / "gridCell.bmp", art::GridCell(set));
}

void WriteColourSets(TreeWriter& out) {
    static const char* const kRoseFiles[] = {"S", "SW", "W", "WN", "N", "NE", "E", "ES"};
    for (int number = 1; number <= 8; ++number) {
        const art::ColourSet& set = art::ColourSetStyle(number);
        const fs::path folder = fs::path("ZESTAWY") / std::to_string(number);
        for (int frame = 0; frame < 8; ++frame) {
            out.Write(folder / "Roza" / (std::string(kRoseFiles[frame]) + ".bmp"), art::RoseFrame(set, frame));
        }
        WriteTextures(out, folder / "Textury", set);
        out.Write(folder / "TLA" / "t11.bmp", art::TableCloth(set));
    }
    // The window components load these at start, before a colour set is applied.
    WriteTextures(out, "Textury", art::ColourSetStyle(1));
}

void WritePictures(TreeWriter& out) {
    out.Write("Przyciski/close.bmp", art::WindowButtonPicture(art::WindowButton::Close));
    out.Write("Przyciski/minimize.bmp", art::WindowButtonPicture(art::WindowButton::Minimize));
    out.Write("Przyciski/restore.bmp", art::WindowButtonPicture(art::WindowButton::Restore));
    out.Write("Przyciski/pytajnik.bmp", art::QuestionPicture());
    for (int n = 0; n <= 8; ++n) out.Write("twarze/p" + std::to_string(n) + ".bmp", art::PersonPicture(n));
    out.Write("twarze/komputer.bmp", art::ComputerPicture());
    out.Write("wineta.bmp", art::SplashPicture());
}

}  // namespace
}  // namespace zarna

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zarna_assetgen <DejaVu font folder> <DANE folder>\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!zarna::art::LoadFonts(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "the DejaVu fonts (Debian package fonts-dejavu-core) are missing in " << argv[1] << "\n";
        return 1;
    }
    zarna::TreeWriter out(argv[2]);
    zarna::WriteCards(out);
    zarna::WriteColourSets(out);
    zarna::WritePictures(out);
    return out.Failed() ? 1 : 0;
}
