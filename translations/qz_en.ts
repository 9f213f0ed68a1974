<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BoardView</name>
    <message>
        <source>STAGE CLEAR</source>
        <translation>STAGE CLEAR</translation>
    </message>
    <message>
        <source>Ｎ</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Ｂ</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Ｇ</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Ｍ</source>
        <translation>M</translation>
    </message>
    <message>
        <source>－</source>
        <translation>-</translation>
    </message>
    <message>
        <source>ＧＩＶＥ&#x3000;ＵＰ</source>
        <translation>GIVE UP</translation>
    </message>
    <message>
        <source>ＧＡＭＥ&#x3000;ＯＶＥＲ</source>
        <translation>GAME OVER</translation>
    </message>
</context>
<context>
    <name>GamePause</name>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Pause キーか P キーで再開</source>
        <translation>Press Pause or P to resume</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source> ＳＡＶＥ </source>
        <translation> SAVE </translation>
    </message>
    <message>
        <source> ＬＯＡＤ </source>
        <translation> LOAD </translation>
    </message>
    <message>
        <source>&#x3000;終&#x3000;了&#x3000;</source>
        <translation> QUIT </translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Ｆｉｌｅ・１</source>
        <translation>File 1</translation>
    </message>
    <message>
        <source>Ｆｉｌｅ・２</source>
        <translation>File 2</translation>
    </message>
    <message>
        <source>Ｆｉｌｅ・３</source>
        <translation>File 3</translation>
    </message>
    <message>
        <source>《 ＭＥＮＵ 》</source>
        <translation>« MENU »</translation>
    </message>
    <message>
        <source>《 ＳＡＶＥ 》</source>
        <translation>« SAVE »</translation>
    </message>
    <message>
        <source>《 ＬＯＡＤ 》</source>
        <translation>« LOAD »</translation>
    </message>
    <message>
        <source>Mirok   Ver 1.02  Sola版</source>
        <translation>Mirok   Ver 1.02  Sola Edition</translation>
    </message>
    <message>
        <source>内部作業用</source>
        <translation>Internal use</translation>
    </message>
    <message>
        <source>移動ｷｬﾗのﾏｽｸ表示</source>
        <translation>Show sprite masks</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>システム</source>
        <translation>System</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>データ書き込み</source>
        <translation>Write stage data</translation>
    </message>
    <message>
        <source>データ読み込み</source>
        <translation>Read stage data</translation>
    </message>
    <message>
        <source>－Mirok－</source>
        <translation>- Mirok -</translation>
    </message>
    <message>
        <source>スプライトシートを読み込めなかったため、ゲームを開始できません。
</source>
        <translation>The sprite sheets could not be read, so the game cannot start.
</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>操作方法</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>Qz について</source>
        <translation>About Qz</translation>
    </message>
    <message>
        <source>Qz %1
ゲーム：%2

タイルパズルゲーム。クリスタルを押して、同じ色の上がったゲートに当てるとクリア。
MIT ライセンス</source>
        <translation>Qz %1
Game: %2

A tile puzzle game. Push a crystal against a raised gate of its colour to clear the stage.
MIT licence</translation>
    </message>
</context>
<context>
    <name>HowToPlayWindow</name>
    <message>
        <source>↑ ↓ ← →、テンキー 8 2 4 6</source>
        <translation>↑ ↓ ← →, keypad 8 2 4 6</translation>
    </message>
    <message>
        <source>1 マス進む（押せるものは押す）</source>
        <translation>Walk one cell (pushing what can be pushed)</translation>
    </message>
    <message>
        <source>Shift + ↑ ↓ ← →</source>
        <translation>Shift + ↑ ↓ ← →</translation>
    </message>
    <message>
        <source>向きだけ変える</source>
        <translation>Turn without moving</translation>
    </message>
    <message>
        <source>スペース</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>選んでいる魔法を向いているマスにかける</source>
        <translation>Cast the chosen spell on the cell ahead</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>ギブアップ：すぐにステージをやり直す（残り人数が 1 減る）</source>
        <translation>Give up: restart the stage at once (one life fewer)</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>ステージセレクト</source>
        <translation>Stage select</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>メニュー（セーブ、ロード、終了）</source>
        <translation>Menu (save, load, quit)</translation>
    </message>
    <message>
        <source>Pause、P</source>
        <translation>Pause, P</translation>
    </message>
    <message>
        <source>一時停止と再開（ほかのプログラムに移ると自動で一時停止）</source>
        <translation>Pause and resume (pauses by itself when you switch programs)</translation>
    </message>
    <message>
        <source>右クリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>ステージファイルの書き込み・読み込み</source>
        <translation>Write or read the stage file</translation>
    </message>
    <message>
        <source>主人公</source>
        <translation>The hero</translation>
    </message>
    <message>
        <source>床</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>固い床：ここでは入れ替えの魔法が使えない</source>
        <translation>Hard floor: the swap spell does not work here</translation>
    </message>
    <message>
        <source>壁</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>障害物：通れない</source>
        <translation>Obstacle: blocks the way</translation>
    </message>
    <message>
        <source>クリスタル（G）：押して動かす</source>
        <translation>Crystal (G): push it to move it</translation>
    </message>
    <message>
        <source>クリスタル（B）</source>
        <translation>Crystal (B)</translation>
    </message>
    <message>
        <source>クリスタル（M）</source>
        <translation>Crystal (M)</translation>
    </message>
    <message>
        <source>スイッチ：踏むと同じ色のゲートが上がる</source>
        <translation>Switch: step on it to raise the gates of its colour</translation>
    </message>
    <message>
        <source>下がったゲート：通れる</source>
        <translation>Lowered gate: you can pass</translation>
    </message>
    <message>
        <source>上がったゲート：同じ色のクリスタルを押し当てるとクリア、色で次のルート（B・G・M）が決まる</source>
        <translation>Raised gate: push a crystal of its colour against it to clear the stage; the colour picks the next route (B, G, M)</translation>
    </message>
    <message>
        <source>魔法のブロック：押して動かす、消せる</source>
        <translation>Magic block: push it to move it, or erase it</translation>
    </message>
    <message>
        <source>魔法の珠：取ると使う魔法が次のものに変わる</source>
        <translation>Magic orb: take it to switch to the next spell</translation>
    </message>
    <message>
        <source>1UP：残り人数が 1 増える</source>
        <translation>1UP: one more life</translation>
    </message>
    <message>
        <source>アイテム：取ると消える</source>
        <translation>Item: vanishes when taken</translation>
    </message>
    <message>
        <source>渡り板：主人公と追う敵は渡れる、さまよう敵は渡れない</source>
        <translation>Plank: the hero and chasing enemies cross it, wandering enemies cannot</translation>
    </message>
    <message>
        <source>敵：触れるとライフが減る。違う色のクリスタルを通ると色が変わる</source>
        <translation>Enemy: touching it costs life. It changes colour when it passes a crystal of another colour</translation>
    </message>
    <message>
        <source>クリスタルの色を変えると、その元の色になる敵</source>
        <translation>Enemy that takes on a crystal&apos;s former colour when it recolours the crystal</translation>
    </message>
    <message>
        <source>魔法 1</source>
        <translation>Spell 1</translation>
    </message>
    <message>
        <source>床に魔法のブロックを作る</source>
        <translation>Make a magic block on the floor</translation>
    </message>
    <message>
        <source>魔法 2</source>
        <translation>Spell 2</translation>
    </message>
    <message>
        <source>魔法のブロックを消す</source>
        <translation>Erase a magic block</translation>
    </message>
    <message>
        <source>魔法 3</source>
        <translation>Spell 3</translation>
    </message>
    <message>
        <source>向いているマスのものと入れ替わる（壁、固い床、普通の床などには使えない）</source>
        <translation>Swap places with what is on the cell ahead (not walls, hard floor, plain floor and the like)</translation>
    </message>
    <message>
        <source>操作方法</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>魔法（選んでいる魔法は右のパネルの玉の色）</source>
        <translation>Spells (the chosen one shows in the orb colour on the right panel)</translation>
    </message>
    <message>
        <source>マス</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>旗</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>いま上がっているゲートの色（G 緑・B 青・M 赤紫）。スイッチを踏むと変わる。この色のクリスタルを押し当てるとクリア。空なら上がったゲートはない</source>
        <translation>The colour of the gates now raised (G green, B blue, M magenta); stepping on a switch changes it. Push a crystal of this colour against them to clear the stage. Empty: no gate is raised</translation>
    </message>
    <message>
        <source>Life</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>敵に触れると減る。0 になると、触れるたびに残り人数が 1 減る</source>
        <translation>An enemy&apos;s touch takes it; at 0, every touch costs one of the lives left</translation>
    </message>
    <message>
        <source>魔法</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>玉の光っている魔法がスペースでかかる</source>
        <translation>Space casts the spell whose orb shines</translation>
    </message>
    <message>
        <source>残り人数</source>
        <translation>Lives left</translation>
    </message>
    <message>
        <source>0 のときにギブアップするとゲームオーバー</source>
        <translation>Giving up with none left ends the game</translation>
    </message>
    <message>
        <source>面数</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>ルート（N・B・G・M）とステージの番号</source>
        <translation>The route (N, B, G, M) and the stage&apos;s number</translation>
    </message>
    <message>
        <source>一時停止と再開</source>
        <translation>Pause and resume</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>一時停止中に 1 手進める</source>
        <translation>One step, while paused</translation>
    </message>
    <message>
        <source>+ −</source>
        <translation>+ −</translation>
    </message>
    <message>
        <source>2 倍速く・半分の速さに</source>
        <translation>Twice as fast, half as fast</translation>
    </message>
    <message>
        <source>リプレイを終えてゲームに戻る</source>
        <translation>End the replay and go back to the game</translation>
    </message>
    <message>
        <source>リプレイ中のキー</source>
        <translation>Keys during a replay</translation>
    </message>
    <message>
        <source>右のパネル</source>
        <translation>The panel on the right</translation>
    </message>
</context>
<context>
    <name>QzProgram</name>
    <message>
        <source>章の索引が見つからないため、章を一覧にできません。
探した場所: %1
ゲームは起動スクリプト qz から始めてください。</source>
        <translation>The chapter index was not found, so no chapters can be listed.
Looked in: %1
Please start the game with the launcher script qz.</translation>
    </message>
    <message>
        <source>タイルパズルゲーム。タイトル画面で章を選び、ストーリーを見るかゲームを始めます。
章の索引 HENIDX.INI を現在のフォルダから読みます。ふつうは起動スクリプト qz が
プレイヤーのフォルダを用意してから Qz を起動します。</source>
        <translation>A tile puzzle game. Choose a chapter on the title screen, then watch its story or play.
Reads the chapter index HENIDX.INI from the current folder. Usually the launcher
script qz prepares the player&apos;s folder and then starts Qz.</translation>
    </message>
    <message>
        <source>ウィンドウを N 倍（1、2、3）の大きさで表示します（この起動だけ）。</source>
        <translation>Show the windows N times as large (1, 2 or 3), for this start only.</translation>
    </message>
</context>
<context>
    <name>StageWords</name>
    <message>
        <source>踏んでから押す</source>
        <translation>Step, Then Push</translation>
    </message>
    <message>
        <source>下りたゲートの前ではクリスタルが止まる。ゲートを上げるには？</source>
        <translation>A lowered gate stops the crystal. How do you raise it?</translation>
    </message>
    <message>
        <source>じゃまなアイテム</source>
        <translation>Something in the Way</translation>
    </message>
    <message>
        <source>アイテムはクリスタルを止める。クリスタルの通り道を見よう。</source>
        <translation>A pick-up stops a crystal. Look along the crystal&apos;s way.</translation>
    </message>
    <message>
        <source>さまよう影</source>
        <translation>A Wandering Shadow</translation>
    </message>
    <message>
        <source>さまよう敵に触れると体力が減る。足を止めずに進もう。</source>
        <translation>Touching a wanderer costs life. Keep moving.</translation>
    </message>
    <message>
        <source>遠いスイッチ</source>
        <translation>The Far Switch</translation>
    </message>
    <message>
        <source>ゲートが下りたままでは、いくら押しても終わらない。</source>
        <translation>While the gate is down, pushing gets you nowhere.</translation>
    </message>
    <message>
        <source>回り道</source>
        <translation>The Long Way Round</translation>
    </message>
    <message>
        <source>クリスタルの先のアイテムへは、別の道から行ける。</source>
        <translation>Another way leads to the pick-up beyond the crystal.</translation>
    </message>
    <message>
        <source>見張りのいる部屋</source>
        <translation>The Watched Room</translation>
    </message>
    <message>
        <source>敵は気まぐれに歩く。すきを見て通り抜けよう。</source>
        <translation>The enemy walks at random: slip past when it turns away.</translation>
    </message>
    <message>
        <source>ゲートを上げよ</source>
        <translation>Raise the Gate</translation>
    </message>
    <message>
        <source>スイッチを踏むと、同じ色のゲートが上がる。</source>
        <translation>A switch raises the gates of its own colour.</translation>
    </message>
    <message>
        <source>先に拾う</source>
        <translation>Pick It Up First</translation>
    </message>
    <message>
        <source>クリスタルはアイテムを越えられない。どこから取りに行く？</source>
        <translation>A crystal cannot pass a pick-up. Where can you reach it from?</translation>
    </message>
    <message>
        <source>長い廊下</source>
        <translation>The Long Corridor</translation>
    </message>
    <message>
        <source>スイッチは敵のいる部屋の奥。動き続ければこわくない。</source>
        <translation>The switch lies past the enemy. Keep moving and you are safe.</translation>
    </message>
    <message>
        <source>三つのゲート</source>
        <translation>Three Gates</translation>
    </message>
    <message>
        <source>クリスタルを同じ色のゲートまで押すと、その色の道へ進む。</source>
        <translation>Push a crystal up to its own gate: its colour picks your road.</translation>
    </message>
    <message>
        <source>青いスイッチ</source>
        <translation>The Blue Switch</translation>
    </message>
    <message>
        <source>下りたゲートの前でクリスタルは止まる。上げるスイッチはどこ？</source>
        <translation>A lowered gate stops the crystal. Where is the switch to raise it?</translation>
    </message>
    <message>
        <source>ほかの色のゲート</source>
        <translation>Gates of Other Colours</translation>
    </message>
    <message>
        <source>スイッチはほかの色のゲートを下ろす。下りたゲートは歩いて通れる。</source>
        <translation>A switch lowers the other colours&apos; gates; you can walk over those.</translation>
    </message>
    <message>
        <source>固い床の線路</source>
        <translation>A Track in Hard Floor</translation>
    </message>
    <message>
        <source>クリスタルは普通の床しか動かない。固い床は足で歩くところ。</source>
        <translation>Crystals move on plain floor only; hard floor is for your feet.</translation>
    </message>
    <message>
        <source>曲がり角のアイテム</source>
        <translation>Items at the Bend</translation>
    </message>
    <message>
        <source>アイテムはクリスタルを止める。曲がり角の先まで見よう。</source>
        <translation>A pick-up stops a crystal. Look past the corner.</translation>
    </message>
    <message>
        <source>渡り板</source>
        <translation>The Plank</translation>
    </message>
    <message>
        <source>渡り板は歩いて渡れるが、クリスタルは押して載せられない。</source>
        <translation>You can walk across the plank, but no crystal can be pushed onto it.</translation>
    </message>
    <message>
        <source>魔法のブロック</source>
        <translation>The Magic Block</translation>
    </message>
    <message>
        <source>魔法のブロックも押せる。どこなら、じゃまにならない？</source>
        <translation>A magic block can be pushed too. Where is it out of the way?</translation>
    </message>
    <message>
        <source>待避線</source>
        <translation>The Siding</translation>
    </message>
    <message>
        <source>クリスタルの通り道に、ブロックが一つ残っている。</source>
        <translation>One block still sits on the crystal&apos;s way.</translation>
    </message>
    <message>
        <source>スイッチの順番</source>
        <translation>Switch Order</translation>
    </message>
    <message>
        <source>青いスイッチを踏むと、もう行けなくなる場所がある。</source>
        <translation>Once the blue switch is down, some place is out of reach for good.</translation>
    </message>
    <message>
        <source>二つのクリスタル</source>
        <translation>Two Crystals</translation>
    </message>
    <message>
        <source>前のクリスタルはゲートまで行けない。後ろのクリスタルなら？</source>
        <translation>The front crystal cannot reach the gate. And the one behind it?</translation>
    </message>
    <message>
        <source>一つのくぼみ</source>
        <translation>One Niche, Two Blocks</translation>
    </message>
    <message>
        <source>くぼみはブロック二つ分。奥が空いたままだと？</source>
        <translation>The niche holds two blocks. What if its far end stays empty?</translation>
    </message>
    <message>
        <source>らせんのゲート</source>
        <translation>Spiral Gates</translation>
    </message>
    <message>
        <source>角ごとにゲートがある。スイッチを踏むたび、どこかが閉じる。</source>
        <translation>A gate at every turn, and every switch shuts one somewhere.</translation>
    </message>
    <message>
        <source>遠回りの終点</source>
        <translation>The Long Way Round</translation>
    </message>
    <message>
        <source>スイッチを踏むたびに、どのゲートが変わるかを見よう。</source>
        <translation>Watch which gates change at each switch you step on.</translation>
    </message>
    <message>
        <source>消す魔法</source>
        <translation>The Erase Spell</translation>
    </message>
    <message>
        <source>魔法はスペースキーで、向いているマスにかかる。クリスタルとゲートの間にあるものは？</source>
        <translation>Space casts the spell on the cell you face. What stands between the crystal and its gate?</translation>
    </message>
    <message>
        <source>入れ替えの魔法</source>
        <translation>The Swap Spell</translation>
    </message>
    <message>
        <source>押せないクリスタルとは、場所を入れ替えればいい。</source>
        <translation>A crystal you cannot push can trade places with you.</translation>
    </message>
    <message>
        <source>ゲートを上げる</source>
        <translation>Raise the Gate</translation>
    </message>
    <message>
        <source>ゲートは下がっている。同じ色のスイッチはどこ？</source>
        <translation>The gate is down. Where is the switch of its colour?</translation>
    </message>
    <message>
        <source>魔法の珠</source>
        <translation>The Magic Orb</translation>
    </message>
    <message>
        <source>魔法の珠を取ると、使える魔法が変わる。</source>
        <translation>Taking the magic orb changes the spell you can cast.</translation>
    </message>
    <message>
        <source>ゲートに乗る</source>
        <translation>Riding the Gate</translation>
    </message>
    <message>
        <source>下がったゲートの上で入れ替わると、ゲートもついてくる。</source>
        <translation>Swap while standing on a lowered gate and the gate comes along.</translation>
    </message>
    <message>
        <source>作る魔法</source>
        <translation>The Making Spell</translation>
    </message>
    <message>
        <source>Shift＋矢印キーなら、動かずに向きだけ変わる。足場はどこに要る？</source>
        <translation>Shift+arrow turns you on the spot without a step. Where do you need something to stand on?</translation>
    </message>
    <message>
        <source>先に消す</source>
        <translation>Erase First</translation>
    </message>
    <message>
        <source>魔法の珠を取ると、もう消せない。</source>
        <translation>Once you take the orb, you can no longer erase.</translation>
    </message>
    <message>
        <source>ここまでの全部</source>
        <translation>Everything So Far</translation>
    </message>
    <message>
        <source>入り口はどこで開く？ ゲートはどう運ぶ？</source>
        <translation>Where does the way in open? How does the gate travel?</translation>
    </message>
    <message>
        <source>閉じこめられたスイッチ</source>
        <translation>The Shut-in Switch</translation>
    </message>
    <message>
        <source>スイッチは二つのクリスタルの奥。出るときの順番に気をつけて。</source>
        <translation>The switch lies behind two crystals. Mind the order on the way out.</translation>
    </message>
    <message>
        <source>よそ者のクリスタル</source>
        <translation>The Stranger</translation>
    </message>
    <message>
        <source>違う色のクリスタルは何も開けない。どこなら、じゃまにならない？</source>
        <translation>A crystal of another colour opens nothing. Where would it be out of the way?</translation>
    </message>
    <message>
        <source>曲がり角</source>
        <translation>Round the Corner</translation>
    </message>
    <message>
        <source>ゲートは向いている方へ進む。曲がり角では、どちらを向いている？</source>
        <translation>A gate goes the way you face. Which way do you face at the corner?</translation>
    </message>
    <message>
        <source>すべての魔法</source>
        <translation>Every Spell</translation>
    </message>
    <message>
        <source>作る、消す、入れ替える。魔法の珠を取ると、それまでの魔法は使えない。</source>
        <translation>Make, erase, swap: once you take an orb, the spell you had is gone.</translation>
    </message>
    <message>
        <source>影は気まぐれに歩く。動きを見て、すきに通り抜けよう。</source>
        <translation>It walks at random: watch it, and slip past when the way is clear.</translation>
    </message>
    <message>
        <source>Ｍのスイッチ</source>
        <translation>The M Switch</translation>
    </message>
    <message>
        <source>スイッチを踏むと、同じ色の扉が上がる。</source>
        <translation>Step on a switch to raise the gates of its colour.</translation>
    </message>
    <message>
        <source>色を変える追っ手</source>
        <translation>The Recolouring Chaser</translation>
    </message>
    <message>
        <source>追っ手がほかの色の水晶に踏みこむと、すべての水晶の色が変わる。</source>
        <translation>When a chaser steps into a crystal of another colour, every crystal changes colour.</translation>
    </message>
    <message>
        <source>くぐれる扉</source>
        <translation>The Low Gate</translation>
    </message>
    <message>
        <source>下りた扉は通れるが、追っ手は通れない。</source>
        <translation>You can walk over a lowered gate; the hunters cannot.</translation>
    </message>
    <message>
        <source>もうひとつの命</source>
        <translation>One More Life</translation>
    </message>
    <message>
        <source>途中の＋を取れば、残りの命がひとつ増える。</source>
        <translation>Take the + on your way for one more life in reserve.</translation>
    </message>
    <message>
        <source>影のような追っ手</source>
        <translation>The Shadow</translation>
    </message>
    <message>
        <source>速い追っ手は隣の通路で並んで走る。どこで引き離せる？</source>
        <translation>The fast chaser runs alongside in the next corridor. Where can you leave it behind?</translation>
    </message>
    <message>
        <source>交差点</source>
        <translation>The Crossing</translation>
    </message>
    <message>
        <source>交差点をふさぐ水晶は、どこまで押せば道が開く？</source>
        <translation>How far must the crystal blocking the crossing go to open the way?</translation>
    </message>
    <message>
        <source>足場</source>
        <translation>Foothold</translation>
    </message>
    <message>
        <source>扉の下の水晶が、立つべき場所をふさいでいる。</source>
        <translation>The crystal below the gate column holds the cell you must stand on.</translation>
    </message>
    <message>
        <source>柱の間</source>
        <translation>Between Pillars</translation>
    </message>
    <message>
        <source>扉へ続く列は一本だけ。</source>
        <translation>Only one column leads to the door.</translation>
    </message>
    <message>
        <source>脇へよける</source>
        <translation>Step Aside</translation>
    </message>
    <message>
        <source>通路の水晶は、脇のくぼみへ逃がせる。</source>
        <translation>The crystal in the passage can be moved into the nook beside it.</translation>
    </message>
    <message>
        <source>落とし穴</source>
        <translation>The Pit</translation>
    </message>
    <message>
        <source>縦穴の水晶は、どこまで押せば道をふさがない？</source>
        <translation>How far down the shaft must the crystal go to stay out of the way?</translation>
    </message>
    <message>
        <source>最後の広間</source>
        <translation>The Last Hall</translation>
    </message>
    <message>
        <source>三つの水晶。どれが、どれの道をふさいでいる？</source>
        <translation>Three crystals: which one blocks which?</translation>
    </message>
    <message>
        <source>三色のゲート</source>
        <translation>Three Coloured Gates</translation>
    </message>
    <message>
        <source>クリスタルを同じ色の上がったゲートまで押そう。どの道を行く？</source>
        <translation>Push a crystal to the raised gate of its colour. Which road is yours?</translation>
    </message>
    <message>
        <source>下りたゲート</source>
        <translation>The Lowered Gate</translation>
    </message>
    <message>
        <source>ゲートが下りているとクリスタルは止まる。スイッチはどこ？</source>
        <translation>While the gate is down the crystal stops. Where is the switch?</translation>
    </message>
    <message>
        <source>一方通行</source>
        <translation>One Way</translation>
    </message>
    <message>
        <source>下りたゲートは人だけが通れる。スイッチを踏むと閉じる。</source>
        <translation>A lowered gate lets only you through; the switch shuts it.</translation>
    </message>
    <message>
        <source>魔法ブロック</source>
        <translation>The Magic Block</translation>
    </message>
    <message>
        <source>魔法ブロックも押せる。どこへ押せば道が開く？</source>
        <translation>A magic block can be pushed too. Where does it clear the way?</translation>
    </message>
    <message>
        <source>固定床</source>
        <translation>Fixed Floor</translation>
    </message>
    <message>
        <source>固定床は歩けても、クリスタルは押しこめない。</source>
        <translation>You can walk on fixed floor, but a crystal cannot go onto it.</translation>
    </message>
    <message>
        <source>戻れないゲート</source>
        <translation>No Way Back</translation>
    </message>
    <message>
        <source>スイッチを踏めばもう戻れない。その前にすることは？</source>
        <translation>Once on the switch there is no way back. What comes first?</translation>
    </message>
    <message>
        <source>魔法はスペースキーで、向いているマスにかかる。ブロックが消えたら、そこは何になる？</source>
        <translation>Space casts the spell on the cell you face. What is left where a block vanishes?</translation>
    </message>
    <message>
        <source>入れ替わり</source>
        <translation>Trading Places</translation>
    </message>
    <message>
        <source>クリスタルの後ろに回れないなら、入れ替わればいい。</source>
        <translation>If you can&apos;t get behind the crystal, trade places with it.</translation>
    </message>
    <message>
        <source>持ち替え</source>
        <translation>A New Spell</translation>
    </message>
    <message>
        <source>アイテムを取ると魔法が変わる。取る前に使うのは？</source>
        <translation>Taking the item changes your spell. What do you cast first?</translation>
    </message>
    <message>
        <source>じゃまなクリスタル</source>
        <translation>A Crystal in the Way</translation>
    </message>
    <message>
        <source>ゲートのない色のクリスタルは、ただのじゃま物。どこへどける？</source>
        <translation>A crystal with no gate is just in the way. Where does it go?</translation>
    </message>
    <message>
        <source>隅のクリスタル</source>
        <translation>The Corner Crystal</translation>
    </message>
    <message>
        <source>隅のクリスタルも、入れ替われば押せるようになる。</source>
        <translation>Even a crystal in a corner can be pushed once you trade places.</translation>
    </message>
    <message>
        <source>さまよう者</source>
        <translation>The Wanderer</translation>
    </message>
    <message>
        <source>さまよう敵は気まぐれに歩く。近づいたら離れよう。</source>
        <translation>The wanderer walks at random: step away when it comes close.</translation>
    </message>
    <message>
        <source>もう一人</source>
        <translation>One More Life</translation>
    </message>
    <message>
        <source>＋のしるしは残り人数を一つ増やす。通り道にある。</source>
        <translation>The plus sign adds a life, and it lies on your way.</translation>
    </message>
    <message>
        <source>追う者</source>
        <translation>The Chaser</translation>
    </message>
    <message>
        <source>追う敵はまず縦に動き、壁があれば待つ。急いで渡れ。</source>
        <translation>A chaser closes rows first and waits at walls: cross quickly.</translation>
    </message>
    <message>
        <source>せき止め</source>
        <translation>Held Back</translation>
    </message>
    <message>
        <source>同じ色のクリスタルは敵をせき止める。押したら急げ。</source>
        <translation>A crystal of its own colour holds it back. Push, then hurry.</translation>
    </message>
    <message>
        <source>三つの影</source>
        <translation>Three Shadows</translation>
    </message>
    <message>
        <source>クリスタルを一つどければ道が開く。敵を見ながら進もう。</source>
        <translation>Move one crystal aside to open the way; watch the foes as you go.</translation>
    </message>
    <message>
        <source>押して進め</source>
        <translation>Push On</translation>
    </message>
    <message>
        <source>クリスタルを押して、同じ色のゲートにぶつけよう。</source>
        <translation>Push a crystal into the gate of its own colour.</translation>
    </message>
    <message>
        <source>はじまりの道</source>
        <translation>First Road</translation>
    </message>
    <message>
        <source>三色水晶の城</source>
        <translation>Three Crystals</translation>
    </message>
    <message>
        <source>試練の小部屋</source>
        <translation>Trial Rooms</translation>
    </message>
</context>
<context>
    <name>StageTitleCard</name>
    <message>
        <source>キーを押すかクリックで続けます</source>
        <translation>Press a key or click to go on</translation>
    </message>
    <message>
        <source>この面の説明</source>
        <translation>About this stage</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>旗</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Life</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>魔法</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>make</source>
        <translation>make</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>erase</translation>
    </message>
    <message>
        <source>swap</source>
        <translation>swap</translation>
    </message>
    <message>
        <source>残り人数</source>
        <translation>Lives left</translation>
    </message>
    <message>
        <source>面数</source>
        <translation>Stage</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>セレクトメニュー</source>
        <translation>Main Menu</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>ストーリー[第２部]</source>
        <translation>Story [Part 2]</translation>
    </message>
    <message>
        <source>ゲームスタート</source>
        <translation>Start Game</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ViewScale</name>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>%1 倍</source>
        <translation>%1x</translation>
    </message>
    <message>
        <source>この大きさを保存できませんでした</source>
        <translation>This size could not be saved</translation>
    </message>
    <message>
        <source>次に起動したときから %1 倍になります</source>
        <translation>%1x from the next start</translation>
    </message>
</context>
<context>
    <name>dialogs::StageSelectWindow</name>
    <message>
        <source>クリアされていないステージへは、<byte value="xd"/>
ジャンプ出来ません</source>
        <translation>You cannot jump to a stage<byte value="xd"/>
you have not cleared yet.</translation>
    </message>
    <message>
        <source>クリアステージ一覧</source>
        <translation>Cleared Stages</translation>
    </message>
    <message>
        <source>Ｂ          Ｇ        Ｍ</source>
        <translation>B          G        M</translation>
    </message>
    <message>
        <source>[SPACE]：決定       [ESC]：キャンセル</source>
        <translation>[SPACE]: Jump    [ESC]: Cancel</translation>
    </message>
    <message>
        <source>[  －  ]</source>
        <translation>[  —  ]</translation>
    </message>
    <message>
        <source>0面   [              </source>
        <translation>No.0 [              </translation>
    </message>
    <message>
        <source>－</source>
        <translation>—</translation>
    </message>
    <message>
        <source>%1面   </source>
        <translation>No.%1 </translation>
    </message>
    <message>
        <source>現在：</source>
        <translation>Now: </translation>
    </message>
    <message>
        <source>   －   </source>
        <translation>   —   </translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>window::Replay</name>
    <message>
        <source>リプレイ</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>この面をはじめから見る</source>
        <translation>Watch This Stage from the Start</translation>
    </message>
    <message>
        <source>前の面を見る</source>
        <translation>Watch the Previous Stage</translation>
    </message>
    <message>
        <source>クリアした面を見る…</source>
        <translation>Watch a Cleared Stage…</translation>
    </message>
    <message>
        <source>解き方を見る</source>
        <translation>Show the Solution</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Space：%1　→：1手すすむ　＋/－：速さ ×%2　Esc：もどる</source>
        <translation>Space: %1   →: step   +/−: speed ×%2   Esc: back</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>play</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>この面はもうクリアできません：G でやりなおし</source>
        <translation>This stage can no longer be cleared: press G to start it again</translation>
    </message>
    <message>
        <source>探索の上限までにクリアへの道が見つかりませんでした。</source>
        <translation>No way to a clear was found within the search limit.</translation>
    </message>
    <message>
        <source>クリアした面</source>
        <translation>Cleared Stages</translation>
    </message>
    <message>
        <source>再生する面</source>
        <translation>Stage to replay</translation>
    </message>
    <message>
        <source>このテープは再生できません。</source>
        <translation>This tape cannot be played.</translation>
    </message>
    <message>
        <source>ほかの章のテープです。</source>
        <translation>This tape belongs to another chapter.</translation>
    </message>
    <message>
        <source>面が記録の後に変わっています。</source>
        <translation>The stage has changed since it was recorded.</translation>
    </message>
</context>
</TS>
