// SPDX-License-Identifier: MIT
// "操作方法": every key of the game window and of a replay, the status panel with its flags, and what each
// tile does, drawn with the game's own sprites.
#include "game/window/HowToPlayWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include "game/board/TileCodes.h"
#include "game/window/BoardPainter.h"
#include "game/window/StatusPictures.h"

namespace window {
namespace {

// Builds the help dialog from constant tables of text and tile codes. The constructor makes one
// grid for each section, lets AddLines, AddTiles and AddFlags append rows to it, and stacks the
// grids under headings on a page that scrolls. The tables hold source strings that are only marked
// for translation; Tr looks them up while the dialog is being built. A new row therefore needs a
// table entry and no layout code.
struct Line {
    const char* what;
    const char* meaning;
};

// Descriptions only: no key is bound here, so a change in the key handling needs the same change
// in this table. The rows appear in this order.
const Line kKeys[] = {
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "↑ ↓ ← →、テンキー 8 2 4 6"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "1 マス進む（押せるものは押す）")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "Shift + ↑ ↓ ← →"), QT_TRANSLATE_NOOP("HowToPlayWindow", "向きだけ変える")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "スペース"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "選んでいる魔法を向いているマスにかける")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "G"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "ギブアップ：すぐにステージをやり直す（残り人数が 1 減る）")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "T"), QT_TRANSLATE_NOOP("HowToPlayWindow", "ステージセレクト")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "Esc"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "メニュー（セーブ、ロード、終了）")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "Pause、P"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "一時停止と再開（ほかのプログラムに移ると自動で一時停止）")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "右クリック"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "ステージファイルの書き込み・読み込み")},
};

// What the status panel right of the board shows, top to bottom.
const Line kPanel[] = {
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "旗"),
     QT_TRANSLATE_NOOP("HowToPlayWindow",
                       "いま上がっているゲートの色（G 緑・B 青・M 赤紫）。スイッチを踏むと変わる。"
                       "この色のクリスタルを押し当てるとクリア。空なら上がったゲートはない")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "Life"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "敵に触れると減る。0 になると、触れるたびに残り人数が 1 減る")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "魔法"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "玉の光っている魔法がスペースでかかる")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "残り人数"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "0 のときにギブアップするとゲームオーバー")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "面数"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "ルート（N・B・G・M）とステージの番号")},
};

// The keys while a replay of the menu "リプレイ" runs.
const Line kReplayKeys[] = {
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "スペース"), QT_TRANSLATE_NOOP("HowToPlayWindow", "一時停止と再開")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "→"), QT_TRANSLATE_NOOP("HowToPlayWindow", "一時停止中に 1 手進める")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "+ −"), QT_TRANSLATE_NOOP("HowToPlayWindow", "2 倍速く・半分の速さに")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "Esc"), QT_TRANSLATE_NOOP("HowToPlayWindow", "リプレイを終えてゲームに戻る")},
};

// A code selects a picture only together with its mode, so both go to the painter as a pair.
struct Tile {
    uint8_t code;
    uint8_t mode;  // 1 a map chip, 2 a sprite of the character sheet
    const char* meaning;
};

// Switches, lowered gates and raised gates are shown in G alone, standing for the other colours,
// while the crystals have a row for each of the three.
const Tile kTiles[] = {
    {board::scHeroDown, 2, QT_TRANSLATE_NOOP("HowToPlayWindow", "主人公")},
    {board::mcFloor, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "床")},
    {board::mcFixedFloor, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "固い床：ここでは入れ替えの魔法が使えない")},
    {board::mcWall, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "壁")},
    {board::mcObstacle, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "障害物：通れない")},
    {board::mcCrystalG, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "クリスタル（G）：押して動かす")},
    {board::mcCrystalB, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "クリスタル（B）")},
    {board::mcCrystalM, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "クリスタル（M）")},
    {board::mcSwitchG, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "スイッチ：踏むと同じ色のゲートが上がる")},
    {board::mcGateG, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "下がったゲート：通れる")},
    {board::mcGateUpG, 1,
     QT_TRANSLATE_NOOP("HowToPlayWindow",
                       "上がったゲート：同じ色のクリスタルを押し当てるとクリア、色で次のルート（B・G・M）が決まる")},
    {board::mcMagicBlock, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "魔法のブロック：押して動かす、消せる")},
    {board::mcMagicItem, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "魔法の珠：取ると使う魔法が次のものに変わる")},
    {board::mcOneUp, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "1UP：残り人数が 1 増える")},
    {board::mcPickup1, 1, QT_TRANSLATE_NOOP("HowToPlayWindow", "アイテム：取ると消える")},
    {board::mcWalkerBar, 1,
     QT_TRANSLATE_NOOP("HowToPlayWindow", "渡り板：主人公と追う敵は渡れる、さまよう敵は渡れない")},
    {145, 2, QT_TRANSLATE_NOOP("HowToPlayWindow", "敵：触れるとライフが減る。違う色のクリスタルを通ると色が変わる")},
    {129, 2, QT_TRANSLATE_NOOP("HowToPlayWindow", "クリスタルの色を変えると、その元の色になる敵")},
};

const Line kSpells[] = {
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "魔法 1"), QT_TRANSLATE_NOOP("HowToPlayWindow", "床に魔法のブロックを作る")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "魔法 2"), QT_TRANSLATE_NOOP("HowToPlayWindow", "魔法のブロックを消す")},
    {QT_TRANSLATE_NOOP("HowToPlayWindow", "魔法 3"),
     QT_TRANSLATE_NOOP("HowToPlayWindow", "向いているマスのものと入れ替わる（壁、固い床、普通の床などには使えない）")},
};

// The context must be the same string as in the QT_TRANSLATE_NOOP marks; with another one the
// lookup finds nothing and the source text is shown untranslated.
QString Tr(const char* text) { return QCoreApplication::translate("HowToPlayWindow", text); }

// The text is placed inside rich text markup, so a heading with a character such as < or & would
// need escaping. The margin is wider above than below, which ties the heading to the section under
// it.
QLabel* Heading(const char* text) {
    auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(Tr(text)));
    label->setContentsMargins(0, 8, 0, 2);
    return label;
}

// Appends the half-open range from begin to end, one row for each entry. The row number is read
// once, before either label is added, because adding the first label already raises rowCount. An
// empty QGridLayout reports one row, so the first entry lands in row 1.
void AddLines(QGridLayout& grid, const Line* begin, const Line* end) {
    for (const Line* line = begin; line != end; ++line) {
        const int row = grid.rowCount();
        grid.addWidget(new QLabel(Tr(line->what)), row, 0);
        auto* meaning = new QLabel(Tr(line->meaning));
        // Long meanings fold to the column's width instead of forcing the page wider than the
        // scroll area.
        meaning->setWordWrap(true);
        grid.addWidget(meaning, row, 1);
    }
}

void AddTiles(QGridLayout& grid, const BoardPainter& painter) {
    for (const Tile& tile : kTiles) {
        const int row = grid.rowCount();
        auto* picture = new QLabel;
        // The size is fixed even when there is no picture, so the meanings stay aligned and the
        // rows keep their height.
        picture->setFixedSize(kChip, kChip);
        // Pictures are requested only from a painter that is ready; otherwise the label stays
        // blank beside its text.
        if (painter.Ready()) picture->setPixmap(QPixmap::fromImage(painter.ChipPicture(tile.code, tile.mode)));
        grid.addWidget(picture, row, 0);
        auto* meaning = new QLabel(Tr(tile.meaning));
        meaning->setWordWrap(true);
        grid.addWidget(meaning, row, 1);
    }
}

// The three flags as the panel shows them, beside the panel's lines.
void AddFlags(QGridLayout& grid) {
    auto* flags = new QHBoxLayout;
    for (const art::Family family : art::kFamilies) {
        auto* flag = new QLabel;
        flag->setPixmap(FlagPicture(family));
        flags->addWidget(flag);
    }
    // The stretch takes the spare width, which keeps the flags together at the left instead of
    // spread over the column.
    flags->addStretch();
    // Takes the next free row, in the column of the meanings, so this has to run after AddLines
    // for the flags to stand below the panel's text.
    grid.addLayout(flags, grid.rowCount(), 1);
}

// The grid has no parent yet: the caller must add it to the page's layout, which then takes
// ownership of it and gives its labels their parent. Column 1 gets all spare width, and column 0
// stays as wide as its widest entry.
QGridLayout* Grid() {
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(12);
    return grid;
}

}  // namespace

// The painter is used during construction only. The labels keep pixmaps of their own, so sheets
// loaded later do not appear in a dialog that is already open.
HowToPlayWindow::HowToPlayWindow(const BoardPainter& painter, QWidget* parent) : QDialog(parent) {
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("HowToPlayWindow", "操作方法")));
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(Heading(QT_TRANSLATE_NOOP("HowToPlayWindow", "キー")));
    QGridLayout* keys = Grid();
    AddLines(*keys, std::begin(kKeys), std::end(kKeys));
    column->addLayout(keys);
    column->addWidget(Heading(QT_TRANSLATE_NOOP("HowToPlayWindow", "リプレイ中のキー")));
    QGridLayout* replayKeys = Grid();
    AddLines(*replayKeys, std::begin(kReplayKeys), std::end(kReplayKeys));
    column->addLayout(replayKeys);
    column->addWidget(Heading(QT_TRANSLATE_NOOP("HowToPlayWindow", "右のパネル")));
    QGridLayout* panel = Grid();
    AddLines(*panel, std::begin(kPanel), std::end(kPanel));
    AddFlags(*panel);
    column->addLayout(panel);
    column->addWidget(Heading(QT_TRANSLATE_NOOP("HowToPlayWindow", "魔法（選んでいる魔法は右のパネルの玉の色）")));
    QGridLayout* spells = Grid();
    AddLines(*spells, std::begin(kSpells), std::end(kSpells));
    column->addLayout(spells);
    column->addWidget(Heading(QT_TRANSLATE_NOOP("HowToPlayWindow", "マス")));
    QGridLayout* tiles = Grid();
    AddTiles(*tiles, painter);
    column->addLayout(tiles);

    auto* scroll = new QScrollArea;
    // The page is handed over after its layout is complete, since QScrollArea needs the layout in
    // place at this call. From here on the scroll area owns the page.
    scroll->setWidget(page);
    // The page follows the width of the view, so the wrapped texts fold anew when the dialog is
    // resized.
    scroll->setWidgetResizable(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // A Close button has the reject role, so a click arrives as rejected and not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
    resize(560, 600);
}

}  // namespace window
