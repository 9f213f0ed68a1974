<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Scenes</name>
    <message>
        <source>EXIT</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>[宝]</source>
        <translation>[$]</translation>
    </message>
    <message>
        <source>掲示板</source>
        <translation>NOTICES</translation>
    </message>
</context>
<context>
    <name>Script</name>
    <message>
        <source>Mirok：「この扉の向こうが宝物庫だ。」</source>
        <translation>Mirok: &quot;The treasury is right behind this door.&quot;</translation>
    </message>
    <message>
        <source>Mirok：「やっと宝物庫にたどり着いたぞ。」</source>
        <translation>Mirok: &quot;Made it to the treasury at last!&quot;</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;「……あれっ！？」</source>
        <translation>           &quot;...Huh!?&quot;</translation>
    </message>
    <message>
        <source>Mirok：「ク、クリスタルがない……！」</source>
        <translation>Mirok: &quot;Th-the Crystal&apos;s gone...!&quot;</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;「大変だ、すぐに長老に知らせなくちゃ！」</source>
        <translation>           &quot;Oh no, I gotta tell the Elder right away!&quot;</translation>
    </message>
    <message>
        <source>Mirok：「あっ、こんな所に非常口がある。」</source>
        <translation>Mirok: &quot;Hey, there&apos;s an emergency exit back here.&quot;</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;「……だめだ、ちっとも開かないぞ。」</source>
        <translation>           &quot;...No good. It won&apos;t budge at all.&quot;</translation>
    </message>
    <message>
        <source>Mirok：「そうだ、城の鍵で開くかもしれない。」</source>
        <translation>Mirok: &quot;I know! Maybe the castle key will open it.&quot;</translation>
    </message>
    <message>
        <source>Mirokは長老から預かった城の鍵で扉を開けた。</source>
        <translation>Mirok opened the door with the Elder&apos;s castle key.</translation>
    </message>
    <message>
        <source>Mirok：「やった、城の外に出られたぞ。」</source>
        <translation>Mirok: &quot;Yes! I&apos;m out of the castle!&quot;</translation>
    </message>
    <message>
        <source>Mirok：「急いで長老に知らせなきゃ。」</source>
        <translation>Mirok: &quot;I&apos;d better hurry and tell the Elder.&quot;</translation>
    </message>
    <message>
        <source>Mirokは道を歩いていった。</source>
        <translation>Mirok walked on down the road.</translation>
    </message>
    <message>
        <source>Mirok：「また曲がり道か……。ひょっとして、</source>
        <translation>Mirok: &quot;Another bend in the road... Don&apos;t tell me</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;迷いの森にでも入り込んでしまったのかな？」</source>
        <translation>            I&apos;ve wandered into the Lost Woods or something?&quot;</translation>
    </message>
    <message>
        <source>Mirok：「分かれ道だ。どっちへ行こう？」</source>
        <translation>Mirok: &quot;A fork in the road. Which way now?&quot;</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;「よし、左へ行ってみよう。」</source>
        <translation>           &quot;Okay, let&apos;s try left.&quot;</translation>
    </message>
    <message>
        <source>Mirok：「あれ？&#x3000;城の入口に戻ってきちゃった。ということは……</source>
        <translation>Mirok: &quot;Huh? I&apos;m back at the castle gate. So that means...</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;右の道が正しかったのか。」</source>
        <translation>            the road on the right was the way.&quot;</translation>
    </message>
    <message>
        <source>そのとき、後ろからMirokを呼ぶ声がした。</source>
        <translation>Just then, a voice called out to Mirok from behind.</translation>
    </message>
    <message>
        <source>その声を聞いて、Mirokは振り返った。</source>
        <translation>Hearing it, Mirok turned around.</translation>
    </message>
    <message>
        <source>長老：「Mirok、こんな所で何をしておるのじゃ？」</source>
        <translation>Elder: &quot;Mirok, what dost thou in such a place?&quot;</translation>
    </message>
    <message>
        <source>Mirok：「あっ、長老！&#x3000;大変なんです！」</source>
        <translation>Mirok: &quot;Oh, Elder! Something terrible happened!&quot;</translation>
    </message>
    <message>
        <source>長老：「どうしたのじゃ、そんなに慌てて。」</source>
        <translation>Elder: &quot;What ails thee, lad, to be in such a fluster?&quot;</translation>
    </message>
    <message>
        <source>Mirok：「宝物庫にクリスタルがないんです！」</source>
        <translation>Mirok: &quot;The Crystal&apos;s not in the treasury!&quot;</translation>
    </message>
    <message>
        <source>長老：「なんじゃと！？&#x3000;クリスタルがないとな……</source>
        <translation>Elder: &quot;What sayest thou!? The Crystal is gone...?</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;あれがなくては祭りが開けんではないか。」</source>
        <translation>           Without it there can be no festival!&quot;</translation>
    </message>
    <message>
        <source>Mirok：「・・・・・」</source>
        <translation>Mirok: &quot;.....&quot;</translation>
    </message>
    <message>
        <source>長老：「・・・・・」</source>
        <translation>Elder: &quot;.....&quot;</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;「あっ！&#x3000;すっかり忘れておったわい。」</source>
        <translation>           &quot;Oh! It had clean slipped my mind.&quot;</translation>
    </message>
    <message>
        <source>長老：「この前、宝物庫の掃除に行ったときにな、</source>
        <translation>Elder: &quot;When I went to sweep the treasury t&apos;other day,</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;クリスタルがあまりにきれいに光っておったので、</source>
        <translation>           the Crystal was shining so very prettily</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;掃除の間、ついわしの帽子に付けておいたのじゃが、</source>
        <translation>           that I pinned it to my hat whilst I swept,</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;そのまま外すのを忘れておったわい。」</source>
        <translation>           and clean forgot to take it off again.&quot;</translation>
    </message>
    <message>
        <source>長老：「いやぁ、すまん、すまん。」</source>
        <translation>Elder: &quot;Ho ho, my apologies, my apologies.&quot;</translation>
    </message>
    <message>
        <source>Mirok：「それじゃあ、ぼくの苦労は何だったんですか……」</source>
        <translation>Mirok: &quot;Then what was all my trouble for...?&quot;</translation>
    </message>
    <message>
        <source>長老：「苦労？&#x3000;お前、どこから入ったのじゃ？」</source>
        <translation>Elder: &quot;Trouble? Which way didst thou go in?&quot;</translation>
    </message>
    <message>
        <source>Mirok：「どこって、もちろん入口からですよ。」</source>
        <translation>Mirok: &quot;Which way? Through the entrance, of course.&quot;</translation>
    </message>
    <message>
        <source>長老：「入口じゃと？</source>
        <translation>Elder: &quot;The entrance, sayest thou?</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;この城の宝物庫へはな、城の鍵を使って</source>
        <translation>           To this castle&apos;s treasury, one takes the key</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;出口から入るのじゃ。知らなんだのか？」</source>
        <translation>           and goes in by the exit. Knewest thou not?&quot;</translation>
    </message>
    <message>
        <source>Mirok：「ええっ！？&#x3000;出口から入るんですか！？」</source>
        <translation>Mirok: &quot;Whaaat!? You go in through the exit!?&quot;</translation>
    </message>
    <message>
        <source>長老：「なんじゃ、知らなかったのか。</source>
        <translation>Elder: &quot;Goodness, thou didst not know?</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;道理で時間がかかったわけじゃ。」</source>
        <translation>           No wonder it took thee so long.&quot;</translation>
    </message>
    <message>
        <source>長老：「入口からの道を知っておるのは、島でお前だけじゃな。</source>
        <translation>Elder: &quot;Thou alone on the isle knowest the way in by the front.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;これからは、出口から入ると覚えておくのじゃぞ。」</source>
        <translation>           Henceforth remember: in by the exit.&quot;</translation>
    </message>
    <message>
        <source>長老：「おお、そうじゃ。用事を思い出したわい。</source>
        <translation>Elder: &quot;Oh, aye. I have just recalled an errand.</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;それではな、Mirok。」</source>
        <translation>           Fare thee well, Mirok.&quot;</translation>
    </message>
    <message>
        <source>そう言うと、長老は去っていった。</source>
        <translation>With that, the Elder went on his way.</translation>
    </message>
    <message>
        <source>Mirok：「今日はいったい何だったんだろう……」</source>
        <translation>Mirok: &quot;What on earth was today all about...?&quot;</translation>
    </message>
    <message>
        <source>こうして、Mirokの大変な一日は終わったのだった。</source>
        <translation>And so ended Mirok&apos;s very eventful day.</translation>
    </message>
    <message>
        <source>Mirok：「今日もいい天気だなぁ。」</source>
        <translation>Mirok: &quot;Another lovely day today!&quot;</translation>
    </message>
    <message>
        <source>Mirok：「おや？&#x3000;掲示板に何か書いてあるぞ。何だろう？」</source>
        <translation>Mirok: &quot;Huh? Something&apos;s up on the notice board. What is it?&quot;</translation>
    </message>
    <message>
        <source>Mirok：「なになに……今週末はクリスタル祭りか。」</source>
        <translation>Mirok: &quot;Let&apos;s see... The Crystal Festival is this weekend!&quot;</translation>
    </message>
    <message>
        <source>Mirok：「お祭りの日も晴れるといいなぁ。」</source>
        <translation>Mirok: &quot;I hope it&apos;s sunny for the festival too.&quot;</translation>
    </message>
    <message>
        <source>Mirok：「あっ、長老だ。おーい、長老ー！」</source>
        <translation>Mirok: &quot;Oh, it&apos;s the Elder. Hey! Elder, over here!&quot;</translation>
    </message>
    <message>
        <source>長老 ：「おお、Mirokか。ちょうどよいところに来た。」</source>
        <translation>Elder: &quot;Ah, Mirok, my boy. Thou comest most timely.&quot;</translation>
    </message>
    <message>
        <source>長老 ：「すまんが、城へ行って宝物庫から</source>
        <translation>Elder: &quot;Be a good lad and go up to the castle,</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;国宝のクリスタルを取ってきてはくれんか。」</source>
        <translation>           and fetch our precious Crystal from the treasury.&quot;</translation>
    </message>
    <message>
        <source>Mirok：（クリスタルって、たしかこんな形だったよな……）</source>
        <translation>Mirok: (The Crystal... it looked like this, right?)</translation>
    </message>
    <message>
        <source>長老 ：「クリスタルは今週末の祭りを飾るものじゃから、</source>
        <translation>Elder: &quot;The Crystal is to grace this weekend&apos;s festival,</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;くれぐれも傷を付けずに持ってくるのじゃぞ。」</source>
        <translation>           so mind thou bringest it back without a scratch.&quot;</translation>
    </message>
    <message>
        <source>Mirok：「わかりました。まかせてください！」</source>
        <translation>Mirok: &quot;Got it. Leave it to me!&quot;</translation>
    </message>
    <message>
        <source>長老 ：「これが城の鍵じゃ。持っていきなさい。」</source>
        <translation>Elder: &quot;Here is the key to the castle. Take it with thee.&quot;</translation>
    </message>
    <message>
        <source>Mirokは長老から城の鍵を受け取った。</source>
        <translation>Mirok received the castle key from the Elder.</translation>
    </message>
    <message>
        <source>Mirok：「それでは、行ってきます。」</source>
        <translation>Mirok: &quot;Well then, I&apos;m off!&quot;</translation>
    </message>
    <message>
        <source>長老 ：「うむ、頼んだぞ。」</source>
        <translation>Elder: &quot;Mm. I am counting on thee.&quot;</translation>
    </message>
    <message>
        <source>Mirokは城へ向かって出発した。</source>
        <translation>Mirok set off for the castle.</translation>
    </message>
    <message>
        <source>Mirokは城の入口にたどり着いた。</source>
        <translation>Mirok arrived at the castle entrance.</translation>
    </message>
    <message>
        <source>長老から預かった鍵を使って、Mirokは城の中へ入っていった。</source>
        <translation>Using the Elder&apos;s key, Mirok went into the castle.</translation>
    </message>
</context>
<context>
    <name>StoryProgram</name>
    <message>
        <source>QZ  ストーリー（霧原編）</source>
        <translation>QZ  Story (Kirihara Chapter)</translation>
    </message>
    <message>
        <source>章のストーリーを再生します。引数なしでオープニング、/e でエンディング。
絵柄 MiniTail.bmp をプログラムと同じフォルダから読みます。</source>
        <translation>Plays a chapter&apos;s story: the opening without arguments, the ending with /e.
Reads the pattern MiniTail.bmp from the program&apos;s own folder.</translation>
    </message>
</context>
<context>
    <name>StoryWindow</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>お</source>
        <translation>E</translation>
    </message>
    <message>
        <source>し</source>
        <translation>N</translation>
    </message>
    <message>
        <source>ま</source>
        <translation>D</translation>
    </message>
    <message>
        <source>い</source>
        <translation>!</translation>
    </message>
    <message>
        <source>エンディング</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>ストーリー[第２部]</source>
        <translation>Story [Part 2]</translation>
    </message>
</context>
</TS>
