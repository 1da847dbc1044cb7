#include "game/ui/tests/shell_test_support.h"

#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <fstream>

#include "game/logic/plain_message.h"
#include "game/ui/core/table_geometry.h"
#include "game/ui/uMain.h"
#include "game/ui/uMessage.h"
#include "platform/cp1250.h"
#include "platform/folders.h"

namespace zarna {

namespace fs = std::filesystem;

std::optional<QPoint> PointOnCard(TfMain& main, int position, CardList& hand, int n) {
    const TableGeometry geometry = main.Geometry();
    const RefRect rect = geometry.CardRectInHand(position, hand, n, true);
    const CardEntry card = hand.Cards[n - 1];
    for (int y = rect.Y1 + 3; y < rect.Y2; y += 8) {
        for (int x = rect.X1 + 2; x < rect.X2; x += 4) {
            const QPoint point(main.ScaleX(x), main.ScaleY(y));
            const TableController::TableHit hit = main.TableHitAt(point);
            const std::optional<CardEntry> found = position == kTopPosition ? hit.TopCard : hit.BottomCard;
            if (found && SameCard(*found, card)) return point;
        }
    }
    return std::nullopt;
}

BoxAnswers::BoxAnswers(std::vector<int> keys) : keys_(std::move(keys)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
}

BoxAnswers::~BoxAnswers() { timer_.stop(); }

void BoxAnswers::Tick() {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || next_ >= keys_.size()) return;
    if (auto* message = qobject_cast<TfMessage*>(box))
        Seen.push_back((message->pMessage->Caption() + ": " + message->l3->text()).toStdString());
    QTest::keyClick(box, Qt::Key(keys_[next_++]));
}

void GameWindowTest::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / ("zarna-shell-" + std::to_string(::getpid()) + "-" +
                                         test->test_suite_name() + "-" + test->name());
    fs::remove_all(root_);
    programFolder_ = root_ / "bin";
    windowsFolder_ = root_ / "windir";
    fs::create_directories(programFolder_);
    fs::create_directories(windowsFolder_);
    for (const char* name :
         {"jezyk.txt", "view.cfg", "opisy.txt", "odzywki.txt", "konw.txt", "gracz.rd", "orginal.rd", "odzywki.rd",
          "odzywki2.rd", "ws.rd"})
        fs::copy_file(fs::path(ZARNA_PROGRAM_DIR) / name, programFolder_ / name);
    fs::copy_file(ZARNA_STUB_ENGINE, programFolder_ / "liblewomat.so");
    fs::create_directory_symlink(fs::path(ZARNA_PROGRAM_DIR) / "DANE", programFolder_ / "DANE");
    ::setenv("ZARNA_WINDIR", windowsFolder_.c_str(), 1);
    SetProgramFolder(programFolder_);
    fs::current_path(root_);
}

void GameWindowTest::TearDown() {
    program_.reset();
    SetPlainMessageSink({});
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(root_);
}

void GameWindowTest::WriteProgramFile(const std::string& name, const std::string& bytes) {
    std::ofstream(programFolder_ / name, std::ios::binary) << bytes;
}

void GameWindowTest::WriteSettingsFile(const std::string& name, const std::string& bytes) {
    std::ofstream(windowsFolder_ / name, std::ios::binary) << bytes;
}

void GameWindowTest::RemoveProgramFile(const std::string& name) { fs::remove(programFolder_ / name); }

void GameWindowTest::UsePlayingEngine() {
    fs::copy_file(ZARNA_TABLE_STUB_ENGINE, programFolder_ / "liblewomat.so", fs::copy_options::overwrite_existing);
}

void GameWindowTest::CreateGame() {
    program_ = std::make_unique<GameProgram>(
        [this](std::string_view text) { plainMessages_.push_back(Cp1250ToUtf8(text)); });
    program_->CreateWindows();
    program_->Main()->EditPersonalData = [this] { ++personalDataFlows_; };
}

}  // namespace zarna
