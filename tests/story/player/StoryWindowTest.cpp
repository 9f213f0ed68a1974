// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Fonts.h"
#include "platform/qt/Form.h"
#include "story/player/Script.h"
#include "story/player/StoryWindow.h"
#include "tests/support/ModalAnswers.h"
#include "tests/support/StrokeWidth.h"
#include "tests/support/TempDir.h"

namespace story {
namespace {

// Red is in the lowest byte here, the reverse of Qt's QRgb. PixelOf swaps the two outer bytes, so
// it serves for converting in either direction.
constexpr uint32_t clBlack = 0x000000;
constexpr uint32_t clWhite = 0xFFFFFF;
constexpr uint32_t clRed = 0x0000FF;

// A folder holding a pattern tile, and one without.
struct Tiles {
    // Both folders live as long as this object, and a window reads the tile whenever it fills with
    // the pattern. Declare the Tiles before the window, so that the window is gone first.
    TempDir with, without;
    Tiles() {
        QImage tile(8, 8, QImage::Format_RGB32);
        tile.fill(Qt::darkGreen);
        // The diagonal keeps the tile from being one flat colour.
        for (int i = 0; i < 8; ++i) tile.setPixel(i, i, qRgb(255, 200, 0));
        tile.save(QString::fromStdString(with / "MiniTail.bmp"), "BMP");
    }
};

std::unique_ptr<StoryWindow> Open(const QStringList& args, const std::string& folder) {
    // The window puts its file names straight behind the folder, so the path has to end with a
    // slash.
    auto form = std::make_unique<StoryWindow>(args, folder + "/");
    form->show();
    return form;
}

bool AllBlack(const platform::Canvas& c) {
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.Pixel(x, y) != clBlack) return false;
    return true;
}

// Answers every message box that opens, counting them and noting whether a
// step timer ran while one was open, and what the window showed behind it.
struct BoxAnswerer {
    explicit BoxAnswerer(StoryWindow& f) : form(f) {}
    int Boxes() const { return int(boxes.Seen().size()); }

    StoryWindow& form;
    bool stepTimerRan = false;
    QImage screenBehind;
    QString upperLineBehind;
    // Declared last so that everything the callback writes to is set up before a box can be
    // answered, and the answering ends before those members go. The timer flag adds up over all
    // boxes, while the picture and the line are those of the latest box.
    MessageBoxes boxes{[this] {
        stepTimerRan = stepTimerRan || form.Timer1.isActive() || form.Timer2.isActive();
        // Grabs the screen and does not render the window anew, so it shows what had really been
        // painted when the box opened. The window must be exposed by then.
        screenBehind = form.screen()->grabWindow(form.winId()).toImage();
        upperLineBehind = form.lbMes1->text();
    }};
};

TEST(StoryWindowTest, FirstArgumentChoosesTheScript) {
    // The match is exact and looks at the first argument alone: a capital, a dash, a trailing
    // space or another argument in front all lead to the opening.
    const struct {
        QStringList args;
        bool ending;
    } kCases[] = {
        {{}, false},          {{"/e"}, true},      {{"/E"}, false},  {{"-e"}, false},
        {{"x", "/e"}, false}, {{"/e", "x"}, true}, {{"/e "}, false}, {{""}, false},
    };
    Tiles tiles;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args.join("|").toStdString());
        StoryWindow form(c.args, tiles.with.Path() + "/");
        EXPECT_EQ(form.windowTitle(), c.ending ? QString("エンディング") : QString("ストーリー[第２部]"));
        EXPECT_EQ(form.Timer1.isActive(), !c.ending);
        EXPECT_EQ(form.Timer2.isActive(), c.ending);
        EXPECT_FALSE(form.Timer3.isActive());
        // The first step is due after 10 ms; the step handlers then lengthen the period to 2500.
        EXPECT_EQ((c.ending ? form.Timer2 : form.Timer1).interval(), 10);
        EXPECT_EQ(form.Timer3.interval(), 1000);
    }
}

TEST(StoryWindowTest, LayoutOfTheWindow) {
    Tiles tiles;
    auto form = Open({}, tiles.with.Path());
    EXPECT_EQ(form->size(), QSize(562, 405));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the frame does not resize";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form->gpbox_Mes->geometry(), QRect(0, 312, 562, 93));
    EXPECT_EQ(form->gpbox_Mes->title(), "Message");
    EXPECT_EQ(form->lbMes1->pos(), QPoint(16, 21));
    EXPECT_EQ(form->lbMes2->pos(), QPoint(16, 45));
    for (QLabel* line : {form->lbMes1, form->lbMes2}) {
        EXPECT_EQ(line->font().family(), "IPAPMincho");
        EXPECT_EQ(line->font().pixelSize(), 16);
        EXPECT_TRUE(line->font().bold());
    }
    const struct {
        QLabel* label;
        const char* text;
        QRect box;
    } kLetters[] = {
        {form->lbEndMes0, "お", {72, 112, 93, 97}},
        {form->lbEndMes1, "し", {192, 112, 76, 97}},
        {form->lbEndMes2, "ま", {304, 112, 88, 97}},
        {form->lbEndMes3, "い", {424, 112, 93, 97}},
    };
    for (const auto& l : kLetters) {
        SCOPED_TRACE(l.text);
        EXPECT_EQ(l.label->text(), QString::fromUtf8(l.text));
        EXPECT_EQ(l.label->geometry(), l.box);
        EXPECT_EQ(l.label->font().family(), "IPAPGothic");
        EXPECT_EQ(l.label->font().pixelSize(), 96);
        EXPECT_TRUE(l.label->font().bold());
        // The window itself is on show here, so a label that is not visible must have been hidden
        // on its own account.
        EXPECT_FALSE(l.label->isVisible());
    }
    // A step timer is already running, but its tick needs the event loop, which this test does not
    // run.
    EXPECT_TRUE(AllBlack(form->Canvas())) << "nothing is drawn before the first step";
}

// The window font, and the caption "Message" as a group box shows it in the
// described font and colour: aqua, 12 pixels, "ＭＳ Ｐゴシック".
TEST(StoryWindowTest, TheWindowFontAndTheMessageCaption) {
    Tiles tiles;
    auto form = Open({}, tiles.with.Path());
    EXPECT_EQ(form->font().family(), "IPAPGothic");
    EXPECT_EQ(form->font().pixelSize(), 12);
    // A reference box with the described font, colours and size, drawn by the same class, so the
    // two captions can be compared pixel by pixel.
    platform::GroupBox described(nullptr);
    described.setFont(platform::WindowFont(platform::Face::PGothic, 12));
    platform::SetColors(&described, 0xFFFF00, clBlack);
    described.setTitle("Message");
    described.resize(form->gpbox_Mes->size());
    // Just the upper left corner with the caption is compared; the reference has no message lines
    // in it.
    const QRect caption(0, 0, 80, QFontMetrics(described.font()).height());
    const QImage want = described.grab(caption).toImage();
    const QImage shown = form->gpbox_Mes->grab(caption).toImage();
    EXPECT_TRUE(shown == want) << "the caption differs from the described one";
    int aqua = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QRgb p = want.pixel(x, y);
            // Adds one for each pixel with little red and much green and blue. Without this count
            // two captions that were both blank would pass as equal.
            aqua += qRed(p) < 64 && qGreen(p) > 160 && qBlue(p) > 160;
        }
    EXPECT_GT(aqua, 20) << "the caption is written in aqua, smoothed at its edges";
}

// The message box has the class library's etched frame: a gray line with a
// white one inside it on the left and top, outside it on the right and bottom.
// Centred by the size and frame it has once shown, not by its client area
// alone.
TEST(StoryWindowTest, ShownCentredOnTheScreenByItsFrame) {
    Tiles tiles;
    auto form = Open({}, tiles.with.Path());
    // The frame around the window is known once the window is on screen; measured earlier, its
    // size could lack the title bar.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QRect frame = form->frameGeometry();
    EXPECT_EQ(frame.topLeft(), platform::CentredFramePosition(form->screen()->geometry(), frame.size()));
}

TEST(StoryWindowTest, MessageBoxHasTheEtchedFrame) {
    constexpr uint32_t clGray = 0x808080;
    Tiles tiles;
    auto form = Open({}, tiles.with.Path());
    const QImage box = form->gpbox_Mes->grab().toImage();
    // Positions count from the box's own corner. With a box of 562 by 93 the right edge has gray
    // at 560 and white at 561, and the bottom edge has gray at 91 and white at 92.
    const int w = box.width(), h = box.height(), mid = h / 2;
    const struct {
        const char* what;
        int x, y;
        uint32_t color;
    } kProbes[] = {
        {"left, gray", 0, mid, clGray},
        {"left, white", 1, mid, clWhite},
        {"right, gray", w - 2, mid, clGray},
        {"right, white", w - 1, mid, clWhite},
        {"bottom, gray", w / 2, h - 2, clGray},
        {"bottom, white", w / 2, h - 1, clWhite},
        {"inside", 8, mid, clBlack},
    };
    // The mask drops the alpha byte, which the colour constants do not have.
    for (const auto& p : kProbes) EXPECT_EQ(platform::PixelOf(box.pixel(p.x, p.y) & 0xFFFFFF), p.color) << p.what;
}

// The fonts have no bold face, and Qt draws glyphs this large without making
// them bold: each letter's strokes are measured against the regular weight.
TEST(StoryWindowTest, ClosingLettersAreDrawnBold) {
    Tiles tiles;
    auto form = Open({"/e"}, tiles.with.Path());
    for (QLabel* letter : {form->lbEndMes0, form->lbEndMes1, form->lbEndMes2, form->lbEndMes3}) {
        SCOPED_TRACE(letter->text().toStdString());
        // A twin of the letter with the same text, size, colours and alignment, so the weight is
        // the one difference left to measure.
        QLabel regular(letter->text());
        QFont font = letter->font();
        font.setBold(false);
        regular.setFont(font);
        regular.setPalette(letter->palette());
        // The twin has no parent behind it and must paint its own background for the strokes to
        // stand out.
        regular.setAutoFillBackground(true);
        regular.setAlignment(letter->alignment());
        regular.resize(letter->size());
        const double plain = StrokeWidth(regular.grab().toImage());
        const double bold = StrokeWidth(letter->grab().toImage());
        // Checked before the ratio, since a letter not drawn at all would make almost any bold
        // width pass.
        EXPECT_GT(plain, 5.0) << "the letter is drawn";
        EXPECT_GT(bold, 1.3 * plain) << "regular strokes " << plain << " pixels wide";
    }
}

// Runs a whole script tick by tick. Before every tick a red mark goes into the
// picture; the mark survives exactly the steps that keep the picture.
TEST(StoryWindowTest, StepsRepaintOnlyWhenSceneOrVariantChanges) {
    // The lists of kept steps match those in the script's own test; here they are found from the
    // pixels, not from the records.
    const struct {
        QStringList args;
        int steps;
        std::vector<int> keeps;
    } kRuns[] = {
        {{}, 14, {6}},
        {{"/e"}, 32, {4, 6, 7, 10, 16, 17, 18, 19, 20, 25, 26, 27, 28, 30, 31}},
    };
    Tiles tiles;
    for (const auto& run : kRuns) {
        SCOPED_TRACE(run.args.join("").toStdString());
        auto form = Open(run.args, tiles.with.Path());
        TTimer& timer = run.args.isEmpty() ? form->Timer1 : form->Timer2;
        std::vector<int> keeps;
        for (int n = 0; n < run.steps; ++n) {
            form->Canvas().SetPixel(151, 101, clRed);
            // Calling the handler directly spares the real waits: 32 steps of 2500 ms would take
            // 80 seconds.
            run.args.isEmpty() ? form->Timer1Timer() : form->Timer2Timer();
            SCOPED_TRACE(n);
            // Tag counts the steps shown so far, so after step 0 it is 1. The test stops at a
            // mismatch, because every later check would be off by the same amount.
            ASSERT_EQ(timer.Tag, n + 1);
            EXPECT_EQ(timer.interval(), 2500);
            // The mark lies inside the picture, so a repaint covers it and a kept picture leaves
            // it red.
            if (form->Canvas().Pixel(151, 101) == clRed) keeps.push_back(n);
            EXPECT_EQ(form->Canvas().Pixel(147, 97), clWhite) << "the frame is drawn";
            const SceneRecord& a = form->Scene();
            EXPECT_EQ(form->lbMes1->text().toStdString(), a.Mes[0].Moji);
            EXPECT_EQ(form->lbMes2->text().toStdString(), a.Mes[1].Moji);
            // The label's colour comes in Qt's byte order and the record's with red lowest, so the
            // record's is converted before the two are compared.
            EXPECT_EQ(form->lbMes1->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
                      platform::PixelOf(a.Mes[0].Color));
            EXPECT_EQ(form->lbMes2->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
                      platform::PixelOf(a.Mes[1].Color));
            EXPECT_TRUE(form->isVisible());
        }
        EXPECT_EQ(keeps, run.keeps);
    }
}

// ShowStep on records no script has in a row: only the scene type and the
// variant decide, starting from the pair 0, 0.
TEST(StoryWindowTest, ShowStepRepaintsOnSceneTypeOrVariantAlone) {
    // The rows build on each other and must stay in this order: each is judged against the row
    // before. "face only" keeps the picture because the pair is still 2, 1, and the last row
    // paints because 2, 1 becomes 2, 0.
    const struct {
        const char* what;
        int32_t AniType, SubNo, Face;
        uint8_t Beard, Hat;
        int32_t BmpFill;
        bool repaints;
    } kSteps[] = {
        {"the starting pair", 0, 0, 0, 0, 0, 0, false},  {"a new scene type", 3, 0, 0, 0, 0, 0, true},
        {"a new variant only", 3, 1, 0, 0, 0, 0, true},  {"the same pair", 3, 1, 0, 0, 0, 0, false},
        {"a new figure type", 2, 1, 4, 0, 0, 0, true},   {"face only", 2, 1, 5, 0, 0, 0, false},
        {"beard and hat only", 2, 1, 5, 1, 1, 0, false}, {"background only", 2, 1, 5, 1, 1, 1, false},
        {"back to variant 0", 2, 0, 5, 1, 1, 1, true},
    };
    Tiles tiles;
    auto form = Open({}, tiles.with.Path());
    // A tick from the running timer would load a script step over the record that is being filled
    // by hand.
    form->Timer1.stop();
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.what);
        // A reference to the window's own record: what is written here is what ShowStep shows.
        SceneRecord& a = form->Scene();
        a.AniType = s.AniType;
        a.SubNo = s.SubNo;
        a.Face = s.Face;
        a.Beard = s.Beard;
        a.Hat = s.Hat;
        a.BmpFill = s.BmpFill;
        a.Mes[0] = {clWhite, s.what};
        a.Mes[1] = {clBlack, ""};
        form->Canvas().SetPixel(151, 101, clRed);
        form->ShowStep();
        EXPECT_EQ(form->Canvas().Pixel(151, 101) != clRed, s.repaints);
        EXPECT_EQ(form->lbMes1->text().toStdString(), s.what) << "the lines change always";
        EXPECT_EQ(form->lbMes2->text(), "");
    }
}

TEST(StoryWindowTest, OpeningClosesAtTheTickAfterItsLastStepWithoutDrawing) {
    Tiles tiles;
    auto form = Open({}, tiles.with.Path());
    for (int n = 0; n < 14; ++n) form->Timer1Timer();
    // A deep copy, so that drawing on the canvas afterwards cannot change the picture it is
    // compared with.
    const QImage last = form->Canvas().Image().copy();
    const std::string lastLine = form->lbMes1->text().toStdString();
    // The fifteenth tick finds no step left: it closes the window and stops the timer, and Tag
    // stays at 14 because no step was shown.
    form->Timer1Timer();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Timer1.Tag, 14);
    EXPECT_FALSE(form->Timer1.isActive());
    EXPECT_EQ(form->Canvas().Image(), last);
    EXPECT_EQ(form->lbMes1->text().toStdString(), lastLine);
}

TEST(StoryWindowTest, EndingShowsTheFourLettersOneTickEachThenCloses) {
    Tiles tiles;
    auto form = Open({"/e"}, tiles.with.Path());
    for (int n = 0; n < 32; ++n) form->Timer2Timer();
    const QImage last = form->Canvas().Image().copy();
    // The first tick past the last step starts Timer3, and the ones after it must find it running
    // and change nothing. The message box stays until the first letter comes.
    for (int tick = 0; tick < 3; ++tick) {
        form->Timer2Timer();
        EXPECT_EQ(form->Timer2.Tag, 32);
        EXPECT_TRUE(form->Timer2.isActive()) << "the ending timer keeps ticking";
        EXPECT_TRUE(form->Timer3.isActive());
        EXPECT_EQ(form->Canvas().Image(), last) << "no step, nothing changes";
        EXPECT_TRUE(form->gpbox_Mes->isVisible());
    }
    QLabel* const letters[] = {form->lbEndMes0, form->lbEndMes1, form->lbEndMes2, form->lbEndMes3};
    for (QLabel* l : letters) EXPECT_FALSE(l->isVisible());

    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        form->Timer3Timer();
        EXPECT_EQ(form->Timer3.Tag, k + 1);
        // The letters add up: after the second tick, k = 1, the first two are visible and the
        // other two still hidden.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(letters[i]->isVisible(), i <= k);
        EXPECT_FALSE(form->gpbox_Mes->isVisible());
        EXPECT_TRUE(form->isVisible());
        // The whole picture area, white frame included, must be black again behind the letters:
        // 310 by 210 pixels from 145, 95.
        for (int y = 95; y < 305; ++y)
            for (int x = 145; x < 455; ++x) ASSERT_EQ(form->Canvas().Pixel(x, y), clBlack) << x << "," << y;
    }
    // The fifth tick has no letter left to show, so it closes the window and stops both timers of
    // the ending.
    form->Timer3Timer();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer2.isActive());
    EXPECT_FALSE(form->Timer3.isActive());
}

TEST(StoryWindowTest, EscClosesAtAnyMoment) {
    Tiles tiles;
    {
        auto form = Open({}, tiles.with.Path());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->Timer1.isActive());
        // Waits well past the 10 ms of the first period, so a timer left running would have drawn
        // its step by now.
        QTest::qWait(50);
        EXPECT_TRUE(AllBlack(form->Canvas())) << "closed before the first step, nothing drawn";
        EXPECT_EQ(form->Timer1.Tag, 0);
    }
    {
        auto form = Open({"/e"}, tiles.with.Path());
        form->Timer2Timer();
        form->Timer2Timer();
        QTest::keyClick(form.get(), Qt::Key_A);
        EXPECT_TRUE(form->isVisible()) << "no other key does anything";
        QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->Timer2.isActive());
    }
    {
        auto form = Open({"/e"}, tiles.with.Path());
        // One call more than there are steps: 32 show the steps and the 33rd starts Timer3, so
        // that Esc is tried among the letters.
        for (int n = 0; n <= 32; ++n) form->Timer2Timer();
        form->Timer3Timer();
        form->Timer3Timer();
        QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->Timer3.isActive());
        EXPECT_FALSE(form->lbEndMes2->isVisible()) << "no further letter";
    }
}

// Without the pattern tile the pictures stop at their pattern fill; the one
// report comes while no step can run, and the story plays on to its end.
TEST(StoryWindowTest, MissingPatternIsReportedOnceAndTheStoryGoesOn) {
    for (const QStringList& args : {QStringList{}, QStringList{"/e"}}) {
        SCOPED_TRACE(args.join("").toStdString());
        Tiles tiles;
        auto form = Open(args, tiles.without.Path());
        // Has to be in place before the first tick, as that may already open a box, which would
        // wait for an answer. It refers to the form and so must go before it does.
        BoxAnswerer answerer(*form);
        const int steps = args.isEmpty() ? 14 : 32;
        TTimer& timer = args.isEmpty() ? form->Timer1 : form->Timer2;
        for (int n = 0; n < steps; ++n) {
            args.isEmpty() ? form->Timer1Timer() : form->Timer2Timer();
            EXPECT_EQ(timer.Tag, n + 1);
            EXPECT_EQ(form->lbMes1->text().toStdString(), form->Scene().Mes[0].Moji);
        }
        // One box for the whole run, although the tile stays missing through all the steps.
        EXPECT_EQ(answerer.Boxes(), 1);
        // Both step timers must be stopped while the box is open: its own event loop would deliver
        // their ticks and show further steps behind it.
        EXPECT_FALSE(answerer.stepTimerRan);
        EXPECT_TRUE(timer.isActive()) << "the steps go on after the report";
    }
}

// The report comes with the step on screen: its picture as far as it got,
// and its lines.
TEST(StoryWindowTest, MissingPatternIsReportedInFrontOfTheStep) {
    constexpr uint32_t clBlue = 0xFF0000;
    Tiles tiles;
    auto form = Open({"/e"}, tiles.without.Path());
    // Leaves the direct call below as the one source of a step; otherwise a tick could come during
    // the waiting and open the box before anything answers it.
    form->Timer2.stop();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();  // the black window before the first step is on screen
    BoxAnswerer answerer(*form);
    form->Timer2Timer();  // the treasure room's door, drawn over the pattern
    ASSERT_EQ(answerer.Boxes(), 1);
    const auto shown = [&](int x, int y) { return platform::PixelOf(answerer.screenBehind.pixel(x, y) & 0xFFFFFF); };
    EXPECT_EQ(shown(147, 97), clWhite) << "the frame";
    // This point has its blue before the pattern is laid, so it proves that the unfinished picture
    // was already on screen when the box opened.
    EXPECT_EQ(shown(300, 200), clBlue) << "the wall's ground, laid before the pattern";
    EXPECT_EQ(answerer.upperLineBehind.toStdString(), "Mirok：「この扉の向こうが宝物庫だ。」");
}

// The tile is read at every pattern fill: one changed between two steps
// shows in the second step's picture.
TEST(StoryWindowTest, APatternTileChangedBetweenStepsShowsInTheNextPicture) {
    Tiles tiles;
    auto form = Open({"/e"}, tiles.with.Path());
    form->Timer2Timer();  // the treasure room's door, on the first tile
    const QRgb changed = qRgb(0x20, 0x60, 0xA0);
    QImage tile(8, 8, QImage::Format_RGB32);
    tile.fill(changed);
    // Overwrites the same file while the window is open, so a tile kept in memory from the first
    // step would give the old colours.
    ASSERT_TRUE(tile.save(QString::fromStdString(tiles.with / "MiniTail.bmp"), "BMP"));
    // The new colour is in neither part of the first tile, so finding it in the second picture
    // means that the file was read again.
    EXPECT_NE(form->Canvas().Pixel(160, 105), platform::PixelOf(changed & 0xFFFFFF)) << "the door's wall";
    form->Timer2Timer();  // the treasure room, its back wall on the changed tile
    EXPECT_EQ(form->Canvas().Pixel(440, 105), platform::PixelOf(changed & 0xFFFFFF)) << "the back wall";
}

TEST(StoryWindowTest, PictureWithoutPatternStopsAtItsFill) {
    constexpr uint32_t clYellow = 0x00FFFF;
    Tiles tiles;
    for (bool withTile : {true, false}) {
        SCOPED_TRACE(withTile);
        auto form = Open({"/e"}, (withTile ? tiles.with : tiles.without).Path());
        BoxAnswerer answerer(*form);
        form->Timer2Timer();  // the treasure room's door, drawn over the pattern
        EXPECT_EQ(answerer.Boxes(), withTile ? 0 : 1);
        EXPECT_EQ(form->Canvas().Pixel(147, 97), clWhite) << "the frame is drawn";
        // The panel is painted after the pattern fill, so its yellow appears when the tile could
        // be read and is absent when the picture stopped there.
        EXPECT_EQ(form->Canvas().Pixel(280, 190) == clYellow, withTile) << "a panel of the door";
        EXPECT_EQ(form->lbMes1->text(), "Mirok：「この扉の向こうが宝物庫だ。」");
    }
}

// The story program with its pattern tile missing, empty, cut short or no
// bitmap at all: one report, and the story plays to its end.
TEST(StoryWindowTest, ABadPatternTileIsReportedOnceAndTheStoryGoesOn) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        // Tells a file that is not there from one that is there with no bytes, since both have an
        // empty list.
        bool present;
    } kCases[] = {
        {"missing", {}, false},
        {"empty", {}, true},
        {"header only", {'B', 'M', 0x36, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0}, true},
        {"no bitmap", {'G', 'I', 'F', '8', '9', 'a'}, true},
    };
    for (const auto& c : kCases) {
        TempDir dir;
        if (c.present) dir.Write("MiniTail.bmp", c.bytes);
        StoryWindow form({"/e"}, dir.Path() + "/");
        // Set up before the first tick, so that the report is answered and the loop can go on to
        // all 32 steps.
        MessageBoxes boxes;
        for (int step = 0; step < 32; ++step) form.Timer2Timer();
        EXPECT_EQ(form.Timer2.Tag, 32) << c.what;
        const std::vector<std::string> messages = boxes.Texts();
        ASSERT_EQ(messages.size(), 1u) << c.what;
        // The text must name the file, so that the reader of the message can tell what is missing
        // or unreadable.
        EXPECT_NE(messages[0].find("MiniTail.bmp"), std::string::npos) << c.what << ": " << messages[0];
    }
}

}  // namespace
}  // namespace story
