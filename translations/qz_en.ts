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

タイルパズルゲーム。クリスタルを押して、同じ色の上がったゲートに当てるとクリア。
MIT ライセンス</source>
        <translation>Qz %1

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
</context>
<context>
    <name>StageWordsBanner</name>
    <message>
        <source>この面の説明</source>
        <translation type="unfinished"></translation>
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
        <source>この面を最初から</source>
        <translation>This Stage from the Start</translation>
    </message>
    <message>
        <source>前の面</source>
        <translation>Previous Stage</translation>
    </message>
    <message>
        <source>クリアした面…</source>
        <translation>Cleared Stages…</translation>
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
