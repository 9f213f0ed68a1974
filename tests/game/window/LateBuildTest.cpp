// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/window/GameWindow.h"
#include "platform/FileError.h"
#include "platform/qt/ShiftJis.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/PreparedGameWindow.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
// Game windows on a copy of the installed sprite sheets, prepared by a test
// at once or by their first showing.
class LateBuildTest : public ::testing::Test {
protected:
    // The sheets are copied so that a test can delete or overwrite one without touching the
    // installed files. The member sheets is declared further down but already exists here, as
    // members are built before the constructor's body runs.
    LateBuildTest() {
        for (const char* sheet : {"MAPCHR01.BMP", "MYCHR01.BMP"})
            fs::copy(fs::path(QZ_INSTALL_DIR) / sheet, fs::path(sheets.Path()) / sheet);
    }

    // Does not prepare the window. Windows made in one test read the same folder, so two of them
    // can be compared, or a sheet changed between creation and showing.
    std::unique_ptr<GameWindow> Window() { return std::make_unique<GameWindow>(gameDialogs, sheets.Path() + "/"); }

    // Shows the window modally on a walled room and returns its picture.
    QImage ShownPicture(GameWindow& form) {
        // The board is filled in before the window is shown, because ShowModal() returns only
        // after the picture has been taken. Two windows given this same room can then be expected
        // to look alike.
        board::Board& game = form.Game();
        game.HenInfo = {platform::ToShiftJis(QStringLiteral("見本")), stages.Path(), 1};
        SetOpenField(game);
        game.MyX = 6, game.MyY = 6, game.MyDir = 1;
        game.WriteMapData(board::rtN, 0);
        QImage picture;
        // Queued ahead of ShowModal(), which blocks until a result is set: the callback takes the
        // picture while the window is up and then ends the showing. The 99 differs from the 2 that
        // a refused showing returns in the tests below, so getting it back proves that the
        // callback ran.
        Soon([&] {
            picture = form.grab().toImage();
            form.SetModalResult(99);
        });
        EXPECT_EQ(form.ShowModal(), 99);
        return picture;
    }

    TempDir sheets, stages;
    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow stageSelect;
    // Built from the three dialogs above, so it has to be declared after them.
    const GameDialogs gameDialogs = DialogsOf(menu, message, stageSelect);
};

}  // namespace

TEST_F(LateBuildTest, AWindowPreparedAtItsFirstShowingShowsWhatOnePreparedBeforeShows) {
    const std::unique_ptr<GameWindow> late = Window();
    EXPECT_EQ(late->centralWidget(), nullptr) << "no controls before the first showing";
    EXPECT_TRUE(late->findChildren<QMenuBar*>().isEmpty()) << "no menus before the first showing";
    EXPECT_FALSE(late->Painter().Ready()) << "no sheets decoded before the first showing";

    // The second window reads the same sheets but is prepared by hand, which makes it the
    // reference for the late one.
    const std::unique_ptr<GameWindow> now = Window();
    now->Prepare();
    EXPECT_NE(now->centralWidget(), nullptr);
    EXPECT_TRUE(now->Painter().Ready());
    const QImage expected = ShownPicture(*now);
    const QImage picture = ShownPicture(*late);
    // Two null images compare equal, so a failed grab of both windows would pass the next check
    // without this one.
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(picture, expected);
    EXPECT_EQ(late->Game().MyZan, 5) << "the first showing started a game";
    EXPECT_EQ(late->windowTitle(), now->windowTitle());
}

TEST_F(LateBuildTest, ASheetThatCannotBeReadIsReportedAtCreationAsItsDecodingReportsIt) {
    const struct {
        const char* what;
        const char* sheet;
        bool garbage;
    } kCases[] = {
        {"map chip sheet missing", "MAPCHR01.BMP", false},
        {"character sheet missing", "MYCHR01.BMP", false},
        {"character sheet no bitmap", "MYCHR01.BMP", true},
    };
    for (const auto& c : kCases) {
        const std::string path = sheets / c.sheet;
        // The bytes are saved before the file is removed and written back at the end of the round,
        // so that each case starts with both sheets intact and breaks only its own.
        const std::vector<uint8_t> kept = sheets.Read(c.sheet);
        fs::remove(path);
        // Six bytes with a bitmap's signature but far short of its 14-byte file header: the file
        // can be opened, yet not decoded.
        if (c.garbage) sheets.Write(c.sheet, {'B', 'M', 0, 1, 2, 3});
        std::unique_ptr<GameWindow> form;
        {
            // The inner block ends this recorder before the next one starts, so that the boxes of
            // creation and those of the refused showing are counted apart.
            MessageBoxes created;
            form = Window();
            ASSERT_EQ(created.Seen().size(), 1u) << c.what;
            EXPECT_NE(created.Seen().front().text.toStdString().find(c.sheet), std::string::npos) << c.what;
            // The count of one box is checked before this second window is created. The comparison
            // below takes the front text, which still belongs to the first window, and matches it
            // with the exception's message.
            const std::unique_ptr<GameWindow> decoding = Window();
            try {
                decoding->Prepare();
                // Reached only if Prepare() returned without throwing.
                ADD_FAILURE() << c.what << ": decoded";
            } catch (const platform::FileError& e) {
                EXPECT_EQ(created.Texts().front(), e.what()) << c.what;
            }
        }
        EXPECT_EQ(form->Game().MyZan, 0) << c.what << ": creation stopped before the hero was set up";
        MessageBoxes refused;
        EXPECT_EQ(form->ShowModal(), 2) << c.what;
        ASSERT_EQ(refused.Seen().size(), 1u) << c.what;
        EXPECT_NE(refused.Seen().front().text.toStdString().find(c.sheet), std::string::npos) << c.what;
        EXPECT_FALSE(form->isVisible()) << c.what;
        sheets.Write(c.sheet, kept);
    }
}

// The sheets are decoded at the first showing: one that went in the meantime
// stops the game start with the reason, as one missing at creation does.
TEST_F(LateBuildTest, ASheetGoneAfterCreationIsReportedAtTheGameStart) {
    std::unique_ptr<GameWindow> form;
    {
        MessageBoxes created;
        form = Window();
        // No box at creation shows that both sheets were still readable then, so the later report
        // can only come from the removal that follows.
        EXPECT_TRUE(created.Seen().empty());
    }
    fs::remove(sheets / "MYCHR01.BMP");
    MessageBoxes refused;
    EXPECT_EQ(form->ShowModal(), 2);
    ASSERT_EQ(refused.Seen().size(), 1u);
    EXPECT_EQ(refused.Seen().front().icon, QMessageBox::Critical);
    EXPECT_NE(refused.Seen().front().text.toStdString().find("MYCHR01.BMP"), std::string::npos);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Painter().Ready());
}

// The board's picture is made with the sheets; a window shown without them
// still shows a white board.
TEST_F(LateBuildTest, ABoardWithoutSheetsShowsWhite) {
    TempDir empty;
    std::unique_ptr<GameWindow> form;
    {
        // Takes whatever creation reports about the empty folder; its text is not checked here.
        MessageBoxes created;
        form = std::make_unique<GameWindow>(gameDialogs, empty.Path() + "/");
    }
    // The exception leaves the window without sheets but still usable, and the same object is
    // shown below.
    EXPECT_THROW(form->Prepare(), platform::FileError);
    ASSERT_TRUE(form->Painter().Screen().Empty());
    form->show();
    // In RGB32 each pixel reads with an alpha byte of 0xFF, so white is exactly 0xFFFFFFFF in the
    // loop.
    const QImage board = form->imgBoard->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(board.size(), QSize(416, 384));
    // Each comparison adds 0 or 1, so a total of 0 means that all 416 * 384 = 159744 pixels are
    // white.
    int notWhite = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) notWhite += board.pixel(x, y) != 0xFFFFFFFFu;
    EXPECT_EQ(notWhite, 0);
}
