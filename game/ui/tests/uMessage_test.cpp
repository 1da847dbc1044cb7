#include "game/ui/uMessage.h"

#include <gtest/gtest.h>

#include <QTest>

#include "game/components/tests/qt_test_support.h"
#include "game/ui/tests/shell_test_support.h"
#include "platform/cp1250.h"

namespace zarna {
namespace {

class MessageBox : public QtWidgetTest {
  protected:
    TfMessage box_;
};

TEST_F(MessageBox, AskAnswersByKey) {
    struct Case {
        int key;
        bool answer;
    } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, false}};
    for (const Case& c : cases) {
        BoxAnswers answers({c.key});
        EXPECT_EQ(box_.Ask("Pytanie", "Czy tak?"), c.answer) << c.key;
        ASSERT_EQ(answers.Seen.size(), 1u);
        EXPECT_EQ(answers.Seen[0], "Pytanie: Czy tak?");
    }
}

TEST_F(MessageBox, InformClosesWithOneOnEitherKey) {
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        box_.Tag = 0;
        BoxAnswers answers({key});
        box_.Inform("Komunikat", "Tekst");
        EXPECT_EQ(box_.Tag, 1) << key;
        EXPECT_TRUE(box_.bOK->isVisibleTo(&box_));
        EXPECT_FALSE(box_.bTak->isVisibleTo(&box_));
    }
}

TEST_F(MessageBox, RelabellingLastsOneShowing) {
    box_.bTak->setText("&Zagraj");
    box_.bNie->setText("&Anuluj");
    {
        BoxAnswers answers({Qt::Key_Return});
        box_.Ask("Podpowiedz", "Proponuje");
    }
    EXPECT_EQ(box_.bTak->text(), "&TAK");
    EXPECT_EQ(box_.bNie->text(), "&NIE");
}

TEST_F(MessageBox, WithAllButtonsShownBothKeysActAsOk) {
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        box_.Tag = 0;
        for (FlatButton* button : {box_.bTak, box_.bOK, box_.bNie}) button->show();
        BoxAnswers answers({key});
        box_.exec();
        EXPECT_EQ(box_.Tag, 1) << key;
    }
    box_.Tag = 1;
    QTimer::singleShot(20, [this] { QTest::mouseClick(box_.bNie, Qt::LeftButton); });
    box_.exec();
    EXPECT_EQ(box_.Tag, 0);
}

TEST_F(MessageBox, OtherKeysDoNothingAndLongTextsWrap) {
    BoxAnswers answers({Qt::Key_A, Qt::Key_Return});
    std::string text(300, 'x');
    for (size_t i = 10; i < text.size(); i += 11) text[i] = ' ';
    EXPECT_TRUE(box_.Ask("Tytuł", text));
    EXPECT_EQ(answers.Left(), 0u);
    EXPECT_TRUE(box_.l3->wordWrap());
    EXPECT_EQ(box_.l3->geometry(), QRect(15, 85, 515, 60));
}

TEST_F(MessageBox, Screenshot) {
    QTimer::singleShot(50, [this] {
        SaveScreenshot(box_, "message_box");
        box_.bNie->click();
    });
    box_.Ask(Utf8ToCp1250("Wyjście z gry"), Utf8ToCp1250("Czy na pewno chcesz zakończyć grę?"));
}

}  // namespace
}  // namespace zarna
