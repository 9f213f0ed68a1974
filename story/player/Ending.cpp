// SPDX-License-Identifier: MIT
// The ending script: the empty treasure room and the way home.
#include <QtGlobal>

#include "story/player/Script.h"
#include "story/player/ScriptStep.h"

namespace story {
namespace {

// The crystal is gone; Mirok finds his way out and back, and the elder remembers his hat.
constexpr ScriptStep kEnding[] = {
    {3, 1, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「この扉の向こうが宝物庫だ。」"), kEmpty, ""},
    {4, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「やっと宝物庫にたどり着いたぞ。」"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　「……あれっ！？」")},
    {2, 0, 5, 0, 0, 1, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「ク、クリスタルがない……！」"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　「大変だ、すぐに長老に知らせなくちゃ！」")},
    {3, 2, 5, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「あっ、こんな所に非常口がある。」"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　「……だめだ、ちっとも開かないぞ。」")},
    {3, 2, 5, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「そうだ、城の鍵で開くかもしれない。」"),
     kNarration, QT_TRANSLATE_NOOP("Script", "Mirokは長老から預かった城の鍵で扉を開けた。")},
    {5, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「やった、城の外に出られたぞ。」"), kEmpty, ""},
    {5, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「急いで長老に知らせなきゃ。」"), kNarration,
     QT_TRANSLATE_NOOP("Script", "Mirokは道を歩いていった。")},
    {5, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「また曲がり道か……。ひょっとして、"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　　迷いの森にでも入り込んでしまったのかな？」")},
    {6, 0, 0, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「分かれ道だ。どっちへ行こう？」"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　「よし、左へ行ってみよう。」")},
    {3, 0, 0, 0, 0, 0, kSpeech,
     QT_TRANSLATE_NOOP("Script", "Mirok：「あれ？　城の入口に戻ってきちゃった。ということは……"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　　右の道が正しかったのか。」")},
    {3, 0, 0, 0, 0, 0, kNarration, QT_TRANSLATE_NOOP("Script", "そのとき、後ろからMirokを呼ぶ声がした。"), kNarration,
     QT_TRANSLATE_NOOP("Script", "その声を聞いて、Mirokは振り返った。")},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老：「Mirok、こんな所で何をしておるのじゃ？」"), kEmpty,
     ""},
    {2, 0, 5, 0, 0, 1, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「あっ、長老！　大変なんです！」"), kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老：「どうしたのじゃ、そんなに慌てて。」"), kEmpty, ""},
    {2, 0, 5, 0, 0, 1, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「宝物庫にクリスタルがないんです！」"), kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老：「なんじゃと！？　クリスタルがないとな……"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　あれがなくては祭りが開けんではないか。」")},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「・・・・・」"), kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老：「・・・・・」"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　「あっ！　すっかり忘れておったわい。」")},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老：「この前、宝物庫の掃除に行ったときにな、"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　クリスタルがあまりにきれいに光っておったので、")},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "　　　掃除の間、ついわしの帽子に付けておいたのじゃが、"),
     kSpeech, QT_TRANSLATE_NOOP("Script", "　　　そのまま外すのを忘れておったわい。」")},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老：「いやぁ、すまん、すまん。」"), kEmpty, ""},
    {2, 0, 4, 0, 0, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「それじゃあ、ぼくの苦労は何だったんですか……」"),
     kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老：「苦労？　お前、どこから入ったのじゃ？」"), kEmpty,
     ""},
    {2, 0, 4, 0, 0, 1, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「どこって、もちろん入口からですよ。」"), kEmpty,
     ""},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老：「入口じゃと？"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　この城の宝物庫へはな、城の鍵を使って")},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "　　　出口から入るのじゃ。知らなんだのか？」"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "Mirok：「ええっ！？　出口から入るんですか！？」")},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老：「なんじゃ、知らなかったのか。"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　道理で時間がかかったわけじゃ。」")},
    {1, 0, 1, 1, 1, 0, kSpeech,
     QT_TRANSLATE_NOOP("Script", "長老：「入口からの道を知っておるのは、島でお前だけじゃな。"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　これからは、出口から入ると覚えておくのじゃぞ。」")},
    {1, 0, 1, 1, 1, 0, kSpeech, QT_TRANSLATE_NOOP("Script", "長老：「おお、そうじゃ。用事を思い出したわい。"), kSpeech,
     QT_TRANSLATE_NOOP("Script", "　　　それではな、Mirok。」")},
    {2, 0, 4, 0, 0, 1, kNarration, QT_TRANSLATE_NOOP("Script", "そう言うと、長老は去っていった。"), kEmpty, ""},
    {2, 0, 4, 0, 0, 1, kSpeech, QT_TRANSLATE_NOOP("Script", "Mirok：「今日はいったい何だったんだろう……」"), kEmpty, ""},
    {2, 0, 4, 0, 0, 1, kNarration, QT_TRANSLATE_NOOP("Script", "こうして、Mirokの大変な一日は終わったのだった。"),
     kEmpty, ""},
};

}  // namespace

// Serves the ending as fixed table rows, one per call, while PlayStep checks the index, translates
// both lines and fills the record. The table has 32 rows, so n = 0..31 are steps and n = 32
// returns false, on which StoryWindow starts its closing letters. The span takes its length from
// the array, so added rows need no other change. StoryWindow redraws only when AniType or SubNo
// changes, so neighbouring rows that agree in both must also agree in Face, Beard, Hat and
// BmpFill, or the difference stays unseen. New lines need the "Script" context, under which
// PlayStep looks them up.
bool EndingStep(int32_t n, SceneRecord& ani) { return PlayStep(kEnding, n, ani); }

}  // namespace story
