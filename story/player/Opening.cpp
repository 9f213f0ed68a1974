// SPDX-License-Identifier: MIT
// The opening script: the elder's errand.
#include <QtGlobal>

#include "story/player/Script.h"
#include "story/player/ScriptStep.h"

namespace story {
namespace {

// Mirok is asked by the elder to fetch the crystal from the castle for the festival.
constexpr ScriptStep kOpening[] = {
    {10, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「今日もいい天気だなぁ。」"), kEmpty, ""},
    {8, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「おや？　掲示板に何か書いてあるぞ。何だろう？」"),
     kEmpty, ""},
    {9, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「なになに……今週末はクリスタル祭りか。」"), kEmpty,
     ""},
    {11, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「お祭りの日も晴れるといいなぁ。」"), kEmpty, ""},
    {2, 0, 4, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「あっ、長老だ。おーい、長老ー！」"), kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老 ：「おお、Mirokか。ちょうどよいところに来た。」"),
     kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老 ：「すまんが、城へ行って宝物庫から"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　国宝のクリスタルを取ってきてはくれんか。」")},
    {14, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：（クリスタルって、たしかこんな形だったよな……）"),
     kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老 ：「クリスタルは今週末の祭りを飾るものじゃから、"),
     kSpeech, QT_TRANSLATE_NOOP("Script", "　　　くれぐれも傷を付けずに持ってくるのじゃぞ。」")},
    {2, 0, 4, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「わかりました。まかせてください！」"), kEmpty, ""},
    {15, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老 ：「これが城の鍵じゃ。持っていきなさい。」"),
     kNarration, QT_TRANSLATE_NOOP("Script", "Mirokは長老から城の鍵を受け取った。")},
    {2, 0, 4, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「それでは、行ってきます。」"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "長老 ：「うむ、頼んだぞ。」")},
    {13, 0, 4, 0, 0, 0, kNarration, QT_TRANSLATE_NOOP("Script", "Mirokは城へ向かって出発した。"), kEmpty, ""},
    {3, 0, 0, 0, 0, 0, kNarration, QT_TRANSLATE_NOOP("Script", "Mirokは城の入口にたどり着いた。"), kNarration,
     QT_TRANSLATE_NOOP("Script", "長老から預かった鍵を使って、Mirokは城の中へ入っていった。")},
};

}  // namespace

// Serves the opening as 14 fixed rows through PlayStep, which bounds n, translates the lines and
// overwrites the record. StoryWindow asks for n = 0 after 10 ms and for each next row 2500 ms
// later; n = 14 returns false and closes the window, so the last row still stays up for its full
// time. Rows 5 and 6 share AniType 1 and SubNo 0, so only the text changes between them, while row
// 7 brings another picture and row 8 has to draw the first one afresh.
bool OpeningStep(int32_t n, SceneRecord& ani) { return PlayStep(kOpening, n, ani); }

}  // namespace story
