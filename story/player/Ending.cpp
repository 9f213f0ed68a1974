// The ending script: the empty treasure room and the way home.
#include "story/player/Script.h"
#include "story/player/ScriptStep.h"

namespace story {
namespace {

// The crystal is gone; Mirok finds his way out and back, and the elder remembers his hat.
constexpr ScriptStep kEnding[] = {
    {3, 1, 0, 0, 0, 0, kSpeech, "Mirok：「この扉の向こうが宝物庫だ。」", kEmpty, ""},
    {4, 0, 0, 0, 0, 0, kSpeech, "Mirok：「やっと宝物庫にたどり着いたぞ。」", kSpeech, "　　　「……あれっ！？」"},
    {2, 0, 5, 0, 0, 1, kSpeech, "Mirok：「ク、クリスタルがない……！」", kSpeech,
     "　　　「大変だ、すぐに長老に知らせなくちゃ！」"},
    {3, 2, 5, 0, 0, 0, kSpeech, "Mirok：「あっ、こんな所に非常口がある。」", kSpeech,
     "　　　「……だめだ、ちっとも開かないぞ。」"},
    {3, 2, 5, 0, 0, 0, kSpeech, "Mirok：「そうだ、城の鍵で開くかもしれない。」", kNarration,
     "Mirokは長老から預かった城の鍵で扉を開けた。"},
    {5, 0, 0, 0, 0, 0, kSpeech, "Mirok：「やった、城の外に出られたぞ。」", kEmpty, ""},
    {5, 0, 0, 0, 0, 0, kSpeech, "Mirok：「急いで長老に知らせなきゃ。」", kNarration, "Mirokは道を歩いていった。"},
    {5, 0, 0, 0, 0, 0, kSpeech, "Mirok：「また曲がり道か……。ひょっとして、", kSpeech,
     "　　　　迷いの森にでも入り込んでしまったのかな？」"},
    {6, 0, 0, 0, 0, 0, kSpeech, "Mirok：「分かれ道だ。どっちへ行こう？」", kSpeech,
     "　　　「よし、左へ行ってみよう。」"},
    {3, 0, 0, 0, 0, 0, kSpeech, "Mirok：「あれ？　城の入口に戻ってきちゃった。ということは……", kSpeech,
     "　　　　右の道が正しかったのか。」"},
    {3, 0, 0, 0, 0, 0, kNarration, "そのとき、後ろからMirokを呼ぶ声がした。", kNarration,
     "その声を聞いて、Mirokは振り返った。"},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「Mirok、こんな所で何をしておるのじゃ？」", kEmpty, ""},
    {2, 0, 5, 0, 0, 1, kSpeech, "Mirok：「あっ、長老！　大変なんです！」", kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「どうしたのじゃ、そんなに慌てて。」", kEmpty, ""},
    {2, 0, 5, 0, 0, 1, kSpeech, "Mirok：「宝物庫にクリスタルがないんです！」", kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「なんじゃと！？　クリスタルがないとな……", kSpeech,
     "　　　あれがなくては祭りが開けんではないか。」"},
    {1, 0, 1, 1, 1, 0, kSpeech, "Mirok：「・・・・・」", kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「・・・・・」", kSpeech, "　　　「あっ！　すっかり忘れておったわい。」"},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「この前、宝物庫の掃除に行ったときにな、", kSpeech,
     "　　　クリスタルがあまりにきれいに光っておったので、"},
    {1, 0, 1, 1, 1, 0, kSpeech, "　　　掃除の間、ついわしの帽子に付けておいたのじゃが、", kSpeech,
     "　　　そのまま外すのを忘れておったわい。」"},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「いやぁ、すまん、すまん。」", kEmpty, ""},
    {2, 0, 4, 0, 0, 0, kSpeech, "Mirok：「それじゃあ、ぼくの苦労は何だったんですか……」", kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「苦労？　お前、どこから入ったのじゃ？」", kEmpty, ""},
    {2, 0, 4, 0, 0, 1, kSpeech, "Mirok：「どこって、もちろん入口からですよ。」", kEmpty, ""},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「入口じゃと？", kSpeech,
     "　　　この城の宝物庫へはな、城の鍵を使って"},
    {1, 0, 1, 1, 1, 0, kSpeech, "　　　出口から入るのじゃ。知らなんだのか？」", kSpeech,
     "Mirok：「ええっ！？　出口から入るんですか！？」"},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「なんじゃ、知らなかったのか。", kSpeech,
     "　　　道理で時間がかかったわけじゃ。」"},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「入口からの道を知っておるのは、島でお前だけじゃな。", kSpeech,
     "　　　これからは、出口から入ると覚えておくのじゃぞ。」"},
    {1, 0, 1, 1, 1, 0, kSpeech, "長老：「おお、そうじゃ。用事を思い出したわい。", kSpeech,
     "　　　それではな、Mirok。」"},
    {2, 0, 4, 0, 0, 1, kNarration, "そう言うと、長老は去っていった。", kEmpty, ""},
    {2, 0, 4, 0, 0, 1, kSpeech, "Mirok：「今日はいったい何だったんだろう……」", kEmpty, ""},
    {2, 0, 4, 0, 0, 1, kNarration, "こうして、Mirokの大変な一日は終わったのだった。", kEmpty, ""},
};

}  // namespace

bool EndingStep(int32_t n, SceneRecord& ani) { return PlayStep(kEnding, n, ani); }

}  // namespace story
