// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "game/dialogs/MenuWindow.h"
#include "game/dialogs/MessageWindow.h"
#include "game/dialogs/StageSelectWindow.h"
#include "game/window/GameWindow.h"
#include "game/window/HowToPlayWindow.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/PreparedGameWindow.h"

namespace {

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

    dialogs::MenuWindow menu;
    dialogs::MessageWindow message;
    dialogs::StageSelectWindow stageSelect;
    PreparedGameWindow form{menu, message, stageSelect};
};

// How many colours a picture has: a chip drawn from a sheet has several, a
// missing or blank one only one.
size_t Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours.size();
}

}  // namespace

TEST_F(HelpMenuTest, HelpIsTheLastMenuWithHowToPlayAndTheAboutBox) {
    ASSERT_NE(Help(), nullptr);
    EXPECT_EQ(form.menuBar()->actions().last()->text(), QStringLiteral("ヘルプ"));
    EXPECT_NE(Item(QStringLiteral("操作方法")), nullptr);
    QAction* about = Item(QStringLiteral("Qz について"));
    ASSERT_NE(about, nullptr);
    MessageBoxes boxes;
    about->trigger();
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_TRUE(boxes.Seen()[0].text.contains(QStringLiteral(QZ_VERSION))) << boxes.Seen()[0].text.toStdString();
}

TEST_F(HelpMenuTest, HowToPlayNamesEveryKeyAndDrawsEachTileFromTheSheets) {
    const window::HowToPlayWindow how(form.Painter(), &form);
    QStringList texts;
    std::vector<QImage> tiles;
    for (const QLabel* label : how.findChildren<QLabel*>()) {
        texts << label->text();
        if (!label->pixmap().isNull()) tiles.push_back(label->pixmap().toImage());
    }
    const QString all = texts.join('\n');
    for (const char* key : {"↑ ↓ ← →", "Shift", "スペース", "G", "T", "Esc", "Pause", "右クリック"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(key))) << key;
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
    EXPECT_NE(hero, floor);
}
