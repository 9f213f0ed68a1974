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
</TS>
