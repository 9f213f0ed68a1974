// Qz: shows the game window on a small stage built in memory.
#include <QApplication>

#include "PutMap_11_f.h"
#include "platform/qt/ShiftJis.h"

namespace {

// A stage with one of every tile; one character per cell, as the switch reads it.
void SampleStage(board::Board& game) {
    using namespace board;
    // The loops below read kMapWidth characters from each of kMapHeight rows without checking
    // lengths, so a change to the map must keep every row full.
    static const char* const kRows[kMapHeight] = {
        "#############",
        "#...f...o..*#",
        "#.g.........#",
        "#....##.m...#",
        "#.S..##..T..#",
        "#..........+#",
        "#.k..b..U...#",
        "#.....=.....#",
        "#.1.2.3.4...#",
        "#...G..M..B.#",
        "#..f........#",
        "#############",
    };
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x) {
            // A dot, or any character the switch does not list, stays floor. The 'g' in row 2,
            // column 2 becomes mcCrystalG at x 2, y 2.
            uint8_t code = mcFloor;
            switch (kRows[y][x]) {
                case '#': code = mcWall; break;
                case 'f': code = mcFixedFloor; break;
                case 'o': code = mcObstacle; break;
                case 'g': code = mcCrystalG; break;
                case 'm': code = mcCrystalM; break;
                case 'b': code = mcCrystalB; break;
                case 'S': code = mcSwitchG; break;
                case 'T': code = mcSwitchM; break;
                case 'U': code = mcSwitchB; break;
                case 'G': code = mcGateUpG; break;
                case 'M': code = mcGateM; break;
                case 'B': code = mcGateB; break;
                case 'k': code = mcMagicBlock; break;
                case '*': code = mcMagicItem; break;
                case '+': code = mcOneUp; break;
                case '=': code = mcWalkerBar; break;
                case '1': code = mcPickup1; break;
                case '2': code = mcPickup2; break;
                case '3': code = mcPickup3; break;
                case '4': code = mcPickup4; break;
                default: break;
            }
            game.SetCode(x, y, code);
        }
    // The hero and the three enemies stand on cells drawn as dots. Nothing here checks that, so
    // moving them or editing the map means comparing the two by hand.
    game.MyX = 3, game.MyY = 5, game.MyDir = 1;
    game.MyLife = 10, game.MyMagic = mgMakeBlock;
    // Each assignment replaces the whole slot: members not named here go back to their defaults.
    // Slot 0 is left alone.
    game.Enemy[1] = {.X = 10, .Y = 2, .Color = 0, .Kind = ekChaser, .Active = 1};
    game.Enemy[2] = {.X = 9, .Y = 6, .Color = 2, .Kind = ekSwapChaser, .Active = 1};
    game.Enemy[3] = {.X = 6, .Y = 10, .Color = 1, .Kind = ekWanderer, .Active = 1};
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before any widget. Declared first, it is also destroyed
    // last, after the form.
    QApplication app(argc, argv);
    QApplication::setApplicationName("Qz");
    TForm1 form;
    board::Board& game = form.Game();
    // The board has to be filled before PutMap draws it and before InitEnemy runs on the enemy
    // slots.
    SampleStage(game);
    form.SetHenName(platform::ToShiftJis(QString::fromUtf8("見本")));
    form.SetStageLabel("Ｎ－00");
    form.ShowFlag(board::Flag::G);
    form.show();
    form.PutMap();
    form.PutStatus(1, 1, 1);
    game.InitEnemy();
    return app.exec();
}
