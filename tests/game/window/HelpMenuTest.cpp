// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <set>

#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/window/GameWindow.h"
#include "game/window/HowToPlayWindow.h"
#include "game/window/StatusPictures.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/PreparedGameWindow.h"

namespace {

// Exercises the Help menu of a prepared game window, the how-to-play window it is expected to
// offer, and the chip pictures the painter makes. GoogleTest builds a fresh fixture for each test,
// so the dialogs and the window are new each time and no test depends on another. Menu entries are
// looked up by their visible text, while pictures are turned into images and compared by their
// pixels. The how-to-play window is built directly on the form's painter and not through its menu
// entry.
class HelpMenuTest : public ::testing::Test {
protected:
    QMenu* Help() const {
        const QList<QAction*> menus = form.menuBar()->actions();
        return menus.isEmpty() ? nullptr : menus.last()->menu();
    }
    QAction* Item(const QString& text) const {
        for (QAction* action : Help()->actions())
            if (action->text() == text) return action;
        return nullptr;
    }

    // The dialogs stand before the window because members are built in this order and destroyed in
    // reverse, so they outlive the window that was given them.
    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow stageSelect;
    PreparedGameWindow form{menu, message, stageSelect};
};

// How many colours a picture has: a chip drawn from a sheet has several, a
// missing or blank one only one.
size_t Colours(const QImage& image) {
    // The set keeps one entry for each distinct colour: a cell of 1024 equal pixels gives 1, an
    // image without pixels gives 0.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours.size();
}

}  // namespace

TEST_F(HelpMenuTest, HelpIsTheLastMenuWithHowToPlayAndTheAboutBoxNamingProgramAndGame) {
    ASSERT_NE(Help(), nullptr);
    EXPECT_EQ(form.menuBar()->actions().last()->text(), QStringLiteral("ヘルプ"));
    EXPECT_NE(Item(QStringLiteral("操作方法")), nullptr);
    QAction* about = Item(QStringLiteral("Qz について"));
    ASSERT_NE(about, nullptr);
    // The recorder must stand before the entry is triggered, so that the box opened by it ends up
    // in Seen().
    MessageBoxes boxes;
    about->trigger();
    ASSERT_EQ(boxes.Seen().size(), 1u);
    const QString text = boxes.Seen()[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("Qz " QZ_VERSION))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Mirok   Ver 1.02  Sola版")))
        << "the game as its caption names it: " << text.toStdString();
}

TEST_F(HelpMenuTest, HowToPlayNamesEveryKeyThePanelAndDrawsEachTileFromTheSheets) {
    const window::HowToPlayWindow how(form.Painter(), &form);
    std::vector<QImage> flags;
    // The flags are kept as images because QImage compares by content, which is how the labels are
    // sorted into flags and tiles below.
    for (const art::Family family : art::kFamilies) flags.push_back(window::FlagPicture(family).toImage());
    QStringList texts;
    std::vector<QImage> tiles;
    int flagsShown = 0;
    for (const QLabel* label : how.findChildren<QLabel*>()) {
        texts << label->text();
        // A label that holds only text has a null pixmap; it adds to the texts and counts as
        // neither flag nor tile.
        if (label->pixmap().isNull()) continue;
        const QImage picture = label->pixmap().toImage();
        if (std::find(flags.begin(), flags.end(), picture) != flags.end())
            ++flagsShown;
        else
            tiles.push_back(picture);
    }
    const QString all = texts.join('\n');
    for (const char* key : {"↑ ↓ ← →", "Shift", "スペース", "G", "T", "Esc", "Pause", "右クリック", "リプレイ中のキー",
                            "一時停止中に 1 手進める", "+ −", "旗", "Life", "残り人数", "面数"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(key))) << key;
    EXPECT_EQ(flagsShown, 3) << "the flag panel explained with its three flags";
    // This stops the test when too few tiles were found, since tiles[0] is read further down.
    ASSERT_GE(tiles.size(), 15u);
    for (const QImage& tile : tiles) {
        EXPECT_EQ(tile.size(), QSize(window::kChip, window::kChip));
        EXPECT_GT(Colours(tile), 1u);
    }
    EXPECT_EQ(tiles[0], form.Painter().ChipPicture(board::scHeroDown, 2));
}

// A sprite's white pixels are see-through: the floor shows there, as on the board.
TEST_F(HelpMenuTest, ASpriteChipShowsTheFloorWhereTheSpriteIsWhite) {
    const QImage floor = form.Painter().ChipPicture(board::mcFloor, 1);
    const QImage hero = form.Painter().ChipPicture(board::scHeroDown, 2);
    ASSERT_EQ(hero.size(), floor.size());
    EXPECT_EQ(hero.pixel(0, 0), floor.pixel(0, 0)) << "a corner of the hero's chip is the floor";
    // Without this check a chip on which no sprite was drawn at all would pass as well, its corner
    // being floor too.
    EXPECT_NE(hero, floor);
}
