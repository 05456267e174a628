/*
 * Holds the bosses' lines as compile-time tables of source-language text and hands out one row at
 * a time. A caller picks a row with cityBossLines or campaignBossLines, and the row's teach method
 * writes the translations into a Boss. Translation happens only in teach, so a Boss keeps its
 * wording after a change of language until it is taught again. Both lookups turn a number into an
 * array index without a check, so the order of the rows is part of the data.
 */
#include "src/data/bossLines.hpp"

#include "lib/i18n.hpp"

namespace vemdrel {

namespace {

// The stage that row 0 of kCityLines belongs to. A row added at the front of the table means
// lowering this by one, or the bosses speak their neighbours' lines.
constexpr int kFirstGuardedStage = 2;

constexpr BossLines kCityLines[] = {
    // 2: Fighter
    {.win = {"好快的拳！", "是我大意了", "這招我記住了"},
     .draw = "勢均力敵！",
     .lose = {"破綻百出！", "回去蹲馬步吧", "一擊必殺！"},
     .pass = "這條黑帶是你的了"},
    // 3: Gourmet
    {.win = {"這味道有點苦", "火候剛剛好", "我的舒芙蕾塌了"},
     .draw = "不鹹也不淡",
     .lose = {"小菜一碟", "你還沒熟呢", "多謝款待！"},
     .pass = "我給你三顆星！"},
    // 4: Stylist
    {.win = {"髮型都亂了！", "手滑剪歪了", "算你有型"},
     .draw = "剛好中分",
     .lose = {"喀嚓！下一位", "被我修理了吧", "你過時囉"},
     .pass = "你才是頂上高手"},
    // 5: Bunny Girl
    {.win = {"耳朵都垂下來了", "你手氣真好", "不該打瞌睡的"},
     .draw = "再發一次牌吧",
     .lose = {"莊家通吃！", "追不到我吧", "慢吞吞的小烏龜"},
     .pass = "恭喜你中頭獎！"},
    // 6: Hitman
    {.win = {"我竟然失手了", "算你命大", "我會再來的"},
     .draw = "今天先放過你",
     .lose = {"任務完成", "別怪我無情", "你太好瞄準了"},
     .pass = "我決定金盆洗手"},
    // 7: Geisha
    {.win = {"客人真有學問", "哎呀，扇子掉了", "讓您見笑了"},
     .draw = "再喝杯茶吧",
     .lose = {"承讓了", "如櫻花般飄落", "歡迎再度光臨"},
     .pass = "這支舞獻給您"},
    // 8: Angel
    {.win = {"這真是奇蹟", "光環歪掉了", "願你受到祝福"},
     .draw = "和平最好了",
     .lose = {"我原諒你", "多多祈禱吧", "天堂還很遠呢"},
     .pass = "天堂之門為你開"},
    // 9: Madman
    {.win = {"不可能！不可能！", "氣死我啦！", "你比我還瘋！"},
     .draw = "不過癮！再來！",
     .lose = {"哇哈哈哈哈！", "誰都擋不住我！", "怕了吧！"},
     .pass = "我終於清醒了"},
    // 10: Little Witch
    {.win = {"咒語唸錯了啦", "我的掃把呢？", "你也會魔法？"},
     .draw = "水晶球起霧了",
     .lose = {"把你變成青蛙！", "嘻嘻，中招了", "我早就算到了"},
     .pass = "魔法書送給你吧"},
    // 11: Mad King
    {.win = {"你想造反嗎！", "衛兵！衛兵！", "本王說不算！"},
     .draw = "准你暫時休戰",
     .lose = {"還不跪下！", "關進高塔！", "本王就是答案"},
     .pass = "王冠拿去吧！"},
    // 12: Pirate
    {.win = {"船進水啦！", "別碰我的金幣！", "都怪那隻鸚鵡"},
     .draw = "寶藏一人一半",
     .lose = {"下海餵鯊魚吧", "金幣歸我啦！", "旱鴨子一個"},
     .pass = "現在你是船長了"},
    // 13: Sphinx
    {.win = {"謎題被解開了", "千年難得一見", "沙子跑進眼睛了"},
     .draw = "謎底仍未揭曉",
     .lose = {"凡人，答錯了", "此路不通", "再想一千年吧"},
     .pass = "智者，請通過吧"},
    // 14: Warrior Monk
    {.win = {"施主好功夫", "貧僧受教了", "勝負皆是空"},
     .draw = "陰陽調和",
     .lose = {"你的心不夠靜", "先去挑水三年", "欲速則不達"},
     .pass = "你可以下山了"},
    // 15: Athena
    {.win = {"凡人竟有此智慧", "貓頭鷹都驚呆了", "別告訴宙斯"},
     .draw = "收下橄欖枝吧",
     .lose = {"智慧屬於我", "竟敢挑戰女神", "多讀點書吧"},
     .pass = "桂冠屬於你"},
    // 16: Ball Player
    {.win = {"裁判，犯規啦！", "教練，我要暫停", "這球漂亮！"},
     .draw = "進入延長賽！",
     .lose = {"完美得分！", "去坐板凳吧", "這是我的主場"},
     .pass = "你才是最佳球員"},
    // 17: Dancer
    {.win = {"我踩錯拍子了", "轉得我頭好暈", "你搶了我的風采"},
     .draw = "完美的雙人舞",
     .lose = {"跟上我的節奏", "慢，才優雅", "掌聲在哪裡？"},
     .pass = "舞台是你的了"},
    // 18: Little Devil
    {.win = {"你一定作弊！", "地獄都結冰了", "別踩我的尾巴！"},
     .draw = "來做個交易吧",
     .lose = {"靈魂我收下囉", "上當了吧！", "魔鬼藏在細節裡"},
     .pass = "你才是大魔王！"},
};

// Rows follow the campaign's entry numbers, so they have to stay in the order of the athletes in
// campaign.cpp.
constexpr BossLines kCampaignLines[] = {
    // Hoops Star
    {.win = {"被你蓋火鍋了", "好準的三分球", "今天手感不好"},
     .draw = "比分追平了！",
     .lose = {"灌籃得分！", "空心入網！", "多練練運球吧"},
     .pass = "這場你是冠軍！"},
    // Sprinter
    {.win = {"你跑得真快！", "我起跑慢了", "讓我喘口氣"},
     .draw = "同時衝線！",
     .lose = {"終點見囉！", "又破紀錄了", "我才剛熱身呢"},
     .pass = "接力棒交給你了"},
    // Archer
    {.win = {"風向突然變了", "你真是神射手", "就差那麼一點"},
     .draw = "加射一箭吧",
     .lose = {"正中紅心！", "百發百中", "瞄準了再答"},
     .pass = "金牌非你莫屬"},
};

} // namespace

void BossLines::teach(Boss& boss) const {
    boss.chat = {
        .win = {_(win[0]), _(win[1]), _(win[2])}, .draw = {_(draw)}, .lose = {_(lose[0]), _(lose[1]), _(lose[2])}};
    // The farewell goes into boss.lose, which is separate from boss.chat.lose, the lines for a
    // player who loses.
    boss.lose = {_(pass)};
}

// Takes 2 to 18: stage 2 reads row 0 and stage 18 reads row 16, the last. Stage 1 has no row.
const BossLines& cityBossLines(int stageID) { return kCityLines[stageID - kFirstGuardedStage]; }

// Takes 1 to 3. The reference stays valid for the whole run, as the tables are static.
const BossLines& campaignBossLines(int entry) { return kCampaignLines[entry - 1]; }

} // namespace vemdrel
