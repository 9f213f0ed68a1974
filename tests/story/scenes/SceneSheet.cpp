// SPDX-License-Identifier: MIT
// Renders every scene type (type 2 with each background, type 3 in each
// variant) into one contact sheet, each picture with its frame and a caption.
//   scenesheet <out.png> [pattern folder]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>

#include "platform/FileError.h"
#include "platform/Path.h"
#include "platform/qt/Canvas.h"
#include "story/scenes/Colors.h"
#include "story/scenes/Scenes.h"

namespace {

// Turns each sample into a scene record, draws it on a canvas of its own, and copies the part
// around the scene into a grid cell with the caption beneath. The program returns 2 without an
// output path, 1 if the sheet cannot be saved and 0 otherwise. Samples are filled by position,
// with the background last.
struct Sample {
    const char* caption;
    int32_t type, sub, face;
    uint8_t beard, hat;
    int32_t fill;
};

constexpr Sample kSamples[] = {
    {"1 face 1 beard", 1, 0, 1, 1, 0, 0},   {"2 clouds face 4 hat", 2, 0, 4, 0, 1, 0},
    {"2 pattern face 5", 2, 0, 5, 0, 0, 1}, {"2 white face 2", 2, 0, 2, 0, 0, 2},
    {"2 white face 3", 2, 0, 3, 1, 1, 2},   {"3 entrance", 3, 0, 0, 0, 0, 0},
    {"3 treasure door", 3, 1, 0, 0, 0, 0},  {"3 exit", 3, 2, 0, 0, 0, 0},
    {"4 treasure room", 4, 0, 0, 0, 0, 0},  {"5 path left", 5, 0, 0, 0, 0, 0},
    {"6 crossing", 6, 0, 0, 0, 0, 0},       {"7 path right", 7, 0, 0, 0, 0, 0},
    {"8 crowd", 8, 0, 0, 0, 0, 0},          {"9 notice", 9, 0, 0, 0, 0, 0},
    {"10 sky", 10, 0, 0, 0, 0, 0},          {"11 sky", 11, 0, 0, 0, 0, 0},
    {"12 sky", 12, 0, 0, 0, 0, 0},          {"13 castle", 13, 0, 0, 0, 0, 0},
    {"14 thought", 14, 0, 0, 0, 0, 0},      {"15 key", 15, 0, 0, 0, 0, 0},
};

constexpr int kColumns = 5;
// A cell holds the 310 by 210 cutout at offset (5, 4) and the caption's baseline at 4 + 210 + 16 =
// 230, so a larger cutout needs larger cells.
constexpr int kCellW = 320, kCellH = 236;
const QRect kScene(145, 95, 310, 210);

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.png> [pattern folder]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::string folder = argc > 2 ? std::string(argv[2]) + "/" : platform::ExeFolder();
    const int count = int(std::size(kSamples));
    // Rounds up so that a part-filled last row still gets its place: 20 samples make 4 rows, 21
    // would make 5.
    const int rows = (count + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCellW, rows * kCellH, QImage::Format_RGB32);
    sheet.fill(Qt::darkGray);
    QPainter out(&sheet);
    out.setPen(Qt::white);
    for (int i = 0; i < count; ++i) {
        const Sample& s = kSamples[i];
        story::SceneRecord ani;
        ani.AniType = s.type, ani.SubNo = s.sub, ani.Face = s.face;
        ani.Beard = s.beard, ani.Hat = s.hat, ani.BmpFill = s.fill;
        platform::Canvas canvas(562, 405, story::clBlack);
        story::SceneDrawer drawer(canvas, ani, folder);
        drawer.ClearScene();
        std::string caption = s.caption;
        // A pattern file that cannot be read ends only this picture; what was drawn before the
        // error still goes on the sheet, and the caption says so.
        try {
            drawer.DrawScene();
        } catch (const platform::FileError&) {
            caption += " (stopped: no pattern)";
        }
        // Sample 7 falls in column 2 of row 1, at (645, 240).
        const QPoint at((i % kColumns) * kCellW + 5, (i / kColumns) * kCellH + 4);
        out.drawImage(at, canvas.Image(), kScene);
        out.drawText(at + QPoint(0, kScene.height() + 16), QString::fromStdString(caption));
    }
    // The painter must let go of the image before it is saved.
    out.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
