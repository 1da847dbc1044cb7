// Draws every picture of the DANE tree into a program folder.
// Usage: zarna_assetgen <DejaVu font folder> <DANE folder>
#include <QGuiApplication>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/assetgen/bmp_file.h"
#include "tools/assetgen/cards.h"
#include "tools/assetgen/colour_sets.h"
#include "tools/assetgen/paint_kit.h"
#include "tools/assetgen/pictures.h"

namespace zarna {
namespace {

namespace fs = std::filesystem;

// Writes pictures below the DANE folder; safe to use from several threads at once.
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
        {
            std::lock_guard<std::mutex> lock(folders_);
            fs::create_directories(path.parent_path());
        }
        const std::vector<uint8_t> bytes = EncodeBmp(picture);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            std::lock_guard<std::mutex> lock(folders_);
            std::cerr << "cannot write " << path << "\n";
            failed_ = true;
        }
    }

    bool Failed() const { return failed_; }

private:
    fs::path root_;
    std::mutex folders_;
    std::atomic<bool> failed_ = false;
};

using Task = std::function<void(TreeWriter&)>;

// Runs the tasks on all cores; each task draws and writes its own files.
void RunTasks(const std::vector<Task>& tasks, TreeWriter& out) {
    std::atomic<size_t> next = 0;
    auto work = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) tasks[i](out);
    };
    std::vector<std::thread> threads;
    for (unsigned n = std::max(1u, std::thread::hardware_concurrency()); n > 0; --n) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
}

void AddCardTasks(std::vector<Task>& tasks, const std::string& stem, std::function<QImage()> draw) {
    tasks.push_back([stem, draw](TreeWriter& out) {
        const QImage upright = draw();
        out.Write(fs::path("KARTY") / (stem + "1.bmp"), upright);
        out.Write(fs::path("KARTY") / (stem + "2.bmp"), art::LyingLeft(upright));
        out.Write(fs::path("KARTY") / (stem + "3.bmp"), art::LyingRight(upright));
    });
}

// Card files: set, suit, rank and variant digits; sets 2..4 hold only the jack, queen and king.
void AddCards(std::vector<Task>& tasks) {
    for (int set = 1; set <= 4; ++set) {
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = set == 1 ? 2 : 11; rank <= (set == 1 ? 14 : 13); ++rank) {
                AddCardTasks(tasks, std::to_string(set) + std::to_string(suit) + std::to_string(rank),
                             [=] { return art::CardFace(set, suit, rank); });
            }
        }
    }
    for (int back = 1; back <= 4; ++back) {
        AddCardTasks(tasks, "revers" + std::to_string(back), [=] { return art::CardBack(back); });
    }
}

void WriteTextures(TreeWriter& out, const fs::path& folder, const art::ColourSet& set) {
    out.Write(folder / "panBorder.bmp", art::PanelBorder(set));
    out.Write(folder / "panClient.bmp", art::PanelClient(set));
    out.Write(folder / "panHeader.bmp", art::PanelHeader(set));
    out.Write(folder / "gridHeader.bmp", art::GridHeader(set));
    out.Write(folder / "gridCell.bmp", art::GridCell(set));
}

void AddColourSets(std::vector<Task>& tasks) {
    static const char* const kRoseFiles[] = {"S", "SW", "W", "WN", "N", "NE", "E", "ES"};
    for (int number = 1; number <= 8; ++number) {
        const art::ColourSet& set = art::ColourSetStyle(number);
        const fs::path folder = fs::path("ZESTAWY") / std::to_string(number);
        for (int frame = 0; frame < 8; ++frame) {
            tasks.push_back([&set, folder, frame](TreeWriter& out) {
                out.Write(folder / "Roza" / (std::string(kRoseFiles[frame]) + ".bmp"), art::RoseFrame(set, frame));
            });
        }
        tasks.push_back([&set, folder](TreeWriter& out) { WriteTextures(out, folder / "Textury", set); });
        tasks.push_back([&set, folder](TreeWriter& out) { out.Write(folder / "TLA" / "t11.bmp", art::TableCloth(set)); });
    }
    // The window components load these at start, before a colour set is applied.
    tasks.push_back([](TreeWriter& out) { WriteTextures(out, "Textury", art::ColourSetStyle(1)); });
}

void AddPictures(std::vector<Task>& tasks) {
    tasks.push_back([](TreeWriter& out) {
        out.Write("Przyciski/close.bmp", art::WindowButtonPicture(art::WindowButton::Close));
        out.Write("Przyciski/minimize.bmp", art::WindowButtonPicture(art::WindowButton::Minimize));
        out.Write("Przyciski/restore.bmp", art::WindowButtonPicture(art::WindowButton::Restore));
        out.Write("Przyciski/pytajnik.bmp", art::QuestionPicture());
        out.Write("twarze/komputer.bmp", art::ComputerPicture());
    });
    for (int n = 0; n <= 8; ++n) {
        tasks.push_back([n](TreeWriter& out) {
            out.Write("twarze/p" + std::to_string(n) + ".bmp", art::PersonPicture(n));
        });
    }
    tasks.push_back([](TreeWriter& out) { out.Write("wineta.bmp", art::SplashPicture()); });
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
    std::vector<zarna::Task> tasks;
    // The largest first, so that no core waits for a late cloth.
    zarna::AddColourSets(tasks);
    zarna::AddPictures(tasks);
    zarna::AddCards(tasks);
    zarna::TreeWriter out(argv[2]);
    zarna::RunTasks(tasks, out);
    return out.Failed() ? 1 : 0;
}
