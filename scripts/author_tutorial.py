#!/usr/bin/env python3
"""Writes the town's story dialogues (assets/Data/dialogs.csv), its highlight sequences
(assets/Data/tuts.csv) and their terms (appended to assets/Localization.csv once)."""
import csv, io, os

ROOT = os.path.join(os.path.dirname(__file__), "..")
# list: [(speaker, side, term, end, English, Simplified, Traditional)]
D = {}
def dia(name, *lines):
    D[name] = lines

A, K, S, E, M = "xx1", "xx2", "xx3", "xx4", "xx5"  # advisor, captain, smith, elf, stranger
dia("dialogs_hire_part1",
    (A, "L", "Welcome home, my ruler. The town is quiet, and the road outside is not.", "欢迎回来，我的君主。城里很安静，城外的路可不太平。", "歡迎回來，我的君主。城裡很安靜，城外的路可不太平。"),
    (A, "L", "A kingdom needs knights. The guild hall is where they wait for a banner.", "王国需要骑士。公会大厅里有人正等着追随一面旗帜。", "王國需要騎士。公會大廳裡有人正等著追隨一面旗幟。"))
dia("dialogs_hire_part1_2",
    (A, "L", "The guild hall is open again. Shall we look for a knight?", "公会大厅又开门了。去找一位骑士吧？", "公會大廳又開門了。去找一位騎士吧？"))
dia("dialogs_hire_part2",
    (A, "L", "These are the knights for hire. Tap one to see what they can do.", "这些都是可雇佣的骑士。点一位看看他的本事。", "這些都是可僱傭的騎士。點一位看看他的本事。"),
    (K, "R", "Pay me fairly and my sword is yours.", "报酬公道，我的剑就归你。", "報酬公道，我的劍就歸你。"))
dia("dialogs_hire_part3",
    (K, "R", "Sworn and ready. Point me at the trouble.", "誓言已立。告诉我麻烦在哪儿。", "誓言已立。告訴我麻煩在哪兒。"),
    (A, "L", "Splendid. Let us step back out to the town.", "很好。我们回到城里去吧。", "很好。我們回到城裡去吧。"))
dia("dialogs_game_start",
    (A, "L", "Raiders camp on the first road. Your knight can clear them.", "强盗盘踞在第一条路上。你的骑士能赶走他们。", "強盜盤踞在第一條路上。你的騎士能趕走他們。"),
    (K, "R", "Show me the way and watch.", "带路吧，看我的。", "帶路吧，看我的。"))
dia("dialogs_deco_part1",
    (A, "L", "The road is safer, and the coins came home with you.", "路上太平了，金币也跟着你回来了。", "路上太平了，金幣也跟著你回來了。"),
    (A, "L", "Stone walls and a good hall make a town grow. Let us build.", "坚固的城墙和像样的大厅能让城镇兴旺。动工吧。", "堅固的城牆和像樣的大廳能讓城鎮興旺。動工吧。"))
dia("dialogs_deco_part2",
    (S, "R", "Every building raised lets the next one reach higher.", "每升起一座建筑，下一座就能建得更高。", "每升起一座建築，下一座就能建得更高。"),
    (A, "L", "Drag the town to look around; there is more beyond the hill.", "拖动城镇四处看看，山那边还有更多。", "拖動城鎮四處看看，山那邊還有更多。"))
dia("dialogs_deco_part3",
    (A, "L", "Your people have asked for a few things. I wrote them down as targets.", "百姓提了几件事，我把它们记成了目标。", "百姓提了幾件事，我把它們記成了目標。"))
dia("dialogs_target",
    (A, "L", "Finish a target and its giver pays you well. The town is yours to run now.", "完成目标，委托人会重重酬谢。这座城现在由你作主了。", "完成目標，委託人會重重酬謝。這座城現在由你作主了。"))
dia("dialogs_pass100_part1",
    (M, "R", "A hundred roads walked. The old door beneath the castle hums for you.", "走过了一百条路。城堡下的古门在为你低鸣。", "走過了一百條路。城堡下的古門在為你低鳴。"),
    (A, "L", "That door leads to another world. Shall we open it?", "那扇门通往另一个世界。要打开吗？", "那扇門通往另一個世界。要打開嗎？"))
dia("dialogs_pass100_part2",
    (M, "R", "Beyond it the kingdom starts anew, richer in elf stones.", "门后王国将重新开始，精灵石也更丰厚。", "門後王國將重新開始，精靈石也更豐厚。"))
dia("dialogs_rebornEnterCongress",
    (A, "L", "A new world, yet the congress remembers your name.", "新的世界，议会依然记得你的名字。", "新的世界，議會依然記得你的名字。"))
dia("dialogs_9reborn_ending",
    (M, "R", "Nine worlds and a thousand roads. Few rulers have come this far.", "九个世界，一千条路。很少有君主走到这里。", "九個世界，一千條路。很少有君主走到這裡。"),
    (A, "L", "The story goes on as long as you do.", "只要你还在，故事就会继续。", "只要你還在，故事就會繼續。"))
dia("dialogs_hut",
    (E, "R", "This little hut hides a road of its own. Knights walk it one at a time.", "这间小屋藏着一条自己的路，骑士只能一个个走。", "這間小屋藏著一條自己的路，騎士只能一個個走。"))
dia("dialogs_mountain",
    (E, "R", "The mountain path climbs and never ends. How high can your team go?", "山路一直向上，没有尽头。你的队伍能爬多高？", "山路一直向上，沒有盡頭。你的隊伍能爬多高？"))
dia("dialogs_circus",
    (E, "R", "The circus pays in odd coin. Bring your cleverest knights.", "马戏团的报酬很古怪。带上你最机灵的骑士。", "馬戲團的報酬很古怪。帶上你最機靈的騎士。"))
# The seven keepers of the worlds, one for each chapter; the Stranger turns out to be the last.
KEEPERS = [
    (("Past the burnt marches stands the Ash Warden, first keeper of the worlds.", "焦土尽头站着灰烬守卫，诸界的第一位守护者。", "焦土盡頭站著灰燼守衛，諸界的第一位守護者。"),
     ("It has burned every banner that came this way. Ours will not burn.", "它烧毁了每一面来到这里的旗帜。我们的旗帜不会。", "它燒毀了每一面來到這裡的旗幟。我們的旗幟不會。"),
     ("Beat it, and the road to the next world is yours.", "击败它，通往下一个世界的路就属于你。", "擊敗它，通往下一個世界的路就屬於你。"),
     ("The Ash Warden's fire is out. Its embers point the way on.", "灰烬守卫的火熄灭了，余烬为你指明前路。", "灰燼守衛的火熄滅了，餘燼為你指明前路。"),
     ("A new chapter opens, my ruler. The kingdom grows bolder.", "新的篇章开启了，我的君主。王国更有底气了。", "新的篇章開啟了，我的君主。王國更有底氣了。")),
    (("The Drowned King rules the sunken coast, second keeper of the worlds.", "溺亡之王统治着沉没的海岸，诸界的第二位守护者。", "溺亡之王統治著沉沒的海岸，諸界的第二位守護者。"),
     ("They say his tide pulls knights under. Keep your feet, everyone.", "传说他的潮水会把骑士拖下水。大家站稳了。", "傳說他的潮水會把騎士拖下水。大家站穩了。"),
     ("Outlast the tide and he must let you pass.", "熬过潮水，他就只能放你过去。", "熬過潮水，他就只能放你過去。"),
     ("The Drowned King sinks back into the deep. The coast is quiet.", "溺亡之王沉回了深海，海岸恢复了平静。", "溺亡之王沉回了深海，海岸恢復了平靜。"),
     ("Dry boots and a new chapter. Onward.", "靴子还是干的，新篇章也开了。继续前进。", "靴子還是乾的，新篇章也開了。繼續前進。")),
    (("In the thorn wood waits the Thorn Mother, third keeper of the worlds.", "荆棘林中等着荆棘之母，诸界的第三位守护者。", "荊棘林中等著荊棘之母，諸界的第三位守護者。"),
     ("Every wound she gives keeps bleeding. Bring healers.", "她造成的伤口会流血不止。带上治疗者。", "她造成的傷口會流血不止。帶上治療者。"),
     ("Cut a path through her, and the wood opens.", "从她身上杀出一条路，森林就会敞开。", "從她身上殺出一條路，森林就會敞開。"),
     ("The Thorn Mother withers. Roses grow where she stood.", "荆棘之母枯萎了，她站过的地方开出了玫瑰。", "荊棘之母枯萎了，她站過的地方開出了玫瑰。"),
     ("Even the thorns bow now. The next chapter is ours.", "连荆棘都低头了。下一章属于我们。", "連荊棘都低頭了。下一章屬於我們。")),
    (("The Iron Oracle, fourth keeper, has already seen how this fight ends.", "第四位守护者钢铁先知，早已预见了这一战的结局。", "第四位守護者鋼鐵先知，早已預見了這一戰的結局。"),
     ("Then let us give it an ending it did not see.", "那就给它一个它没预见到的结局。", "那就給它一個它沒預見到的結局。"),
     ("Prove the prophecy wrong and the gears will turn for you.", "证明预言是错的，齿轮就会为你转动。", "證明預言是錯的，齒輪就會為你轉動。"),
     ("The Iron Oracle falls silent. It did not foresee you.", "钢铁先知沉默了。它没能预见到你。", "鋼鐵先知沉默了。它沒能預見到你。"),
     ("The future is unwritten after all. On to the next world.", "未来终究没有写定。前往下一个世界吧。", "未來終究沒有寫定。前往下一個世界吧。")),
    (("Beyond the white pass sits the Frost Tyrant, fifth keeper of the worlds.", "白色山口之外坐着寒霜暴君，诸界的第五位守护者。", "白色山口之外坐著寒霜暴君，諸界的第五位守護者。"),
     ("Cold slows the sword arm. Strike fast and strike together.", "寒冷会拖慢挥剑的手。出手要快，要齐心。", "寒冷會拖慢揮劍的手。出手要快，要齊心。"),
     ("Break its throne of ice, and spring follows you.", "打碎它的冰王座，春天就会随你而来。", "打碎它的冰王座，春天就會隨你而來。"),
     ("The Frost Tyrant's throne cracks. The pass thaws.", "寒霜暴君的王座碎裂了，山口开始解冻。", "寒霜暴君的王座碎裂了，山口開始解凍。"),
     ("Warm hearths wait at home, and the next chapter too.", "家中温暖的炉火在等着我们，下一章也是。", "家中溫暖的爐火在等著我們，下一章也是。")),
    (("The Eclipse Knight, sixth keeper, was once a ruler's champion, like your knights.", "第六位守护者蚀日骑士，曾经也是某位君主的勇士，就像你的骑士一样。", "第六位守護者蝕日騎士，曾經也是某位君主的勇士，就像你的騎士一樣。"),
     ("Then it knows our ways. We must fight better than it remembers.", "那它熟悉我们的战法。我们得比它记忆中打得更好。", "那它熟悉我們的戰法。我們得比它記憶中打得更好。"),
     ("Free it from its oath, and the light returns.", "让它从誓言中解脱，光明就会回来。", "讓它從誓言中解脫，光明就會回來。"),
     ("The Eclipse Knight lays down its sword, its oath kept at last.", "蚀日骑士放下了剑，誓言终于得以完成。", "蝕日騎士放下了劍，誓言終於得以完成。"),
     ("Rest well, old champion. My ruler, one keeper remains.", "安息吧，老勇士。我的君主，只剩最后一位守护者了。", "安息吧，老勇士。我的君主，只剩最後一位守護者了。")),
    (("I am the seventh keeper, the last. I have watched your kingdom from the start.", "我就是第七位守护者，也是最后一位。我从一开始就在注视你的王国。", "我就是第七位守護者，也是最後一位。我從一開始就在注視你的王國。"),
     ("You? All this time, the keeper was you?", "是你？原来一直以来，守护者就是你？", "是你？原來一直以來，守護者就是你？"),
     ("Every road led here. Show me what ruler you have become.", "每一条路都通向这里。让我看看你成为了怎样的君主。", "每一條路都通向這裡。讓我看看你成為了怎樣的君主。"),
     ("Well fought. The worlds have a worthy ruler now.", "打得好。诸界终于有了一位配得上的君主。", "打得好。諸界終於有了一位配得上的君主。"),
     ("And the roads still go on. The kingdom is yours, my ruler.", "而道路还在延续。王国属于你，我的君主。", "而道路還在延續。王國屬於你，我的君主。")),
]
for k, (open1, reply, open2, end1, end2) in enumerate(KEEPERS):
    dia("dialogs_dboss_%d" % k, (M, "R") + open1, (A, "L") + reply, (M, "R") + open2)
    dia("dialogs_dboss_end_%d" % k, (M, "R") + end1, (A, "L") + end2)
dia("dialogs_train1",
    (K, "R", "I can fight harder. Send me to the training yard.", "我还能更强。派我去训练场吧。", "我還能更強。派我去訓練場吧。"))
dia("dialogs_train2",
    (A, "L", "Choose who trains; they grow while you rule.", "选好受训的人，你处理国事时他们就在成长。", "選好受訓的人，你處理國事時他們就在成長。"))
dia("dialogs_train3",
    (A, "L", "Training is under way. Now, about those targets.", "训练开始了。现在说说那些目标。", "訓練開始了。現在說說那些目標。"))
dia("dialogs_altar",
    (S, "R", "Badges laid on the altar raise a knight's stars.", "把徽章放上祭坛，就能提升骑士的星级。", "把徽章放上祭壇，就能提升騎士的星級。"))
dia("dialogs_field",
    (A, "L", "The field feeds the town. Send knights to work it.", "田野养活全城。派骑士去耕作吧。", "田野養活全城。派騎士去耕作吧。"))
dia("dialogs_wake",
    (E, "R", "A knight at full strength can awaken something older.", "力量圆满的骑士，能唤醒更古老的力量。", "力量圓滿的騎士，能喚醒更古老的力量。"))
dia("dialogs_refine",
    (S, "R", "Refining trades old gear for better. Let me show you.", "精炼能把旧装备换成更好的。我来示范。", "精煉能把舊裝備換成更好的。我來示範。"))
dia("dialogs_special_item",
    (E, "R", "Some wares here work across every world you enter.", "这里有些货物在你去过的每个世界都有效。", "這裡有些貨物在你去過的每個世界都有效。"))
dia("dialogs_skilltemple",
    (E, "R", "The temple sharpens skills, one stone at a time.", "神殿会一点点磨砺技能。", "神殿會一點點磨礪技能。"))
dia("dialogs_promote",
    (K, "R", "Promote me and I will lead the others.", "提拔我，我来带领其他人。", "提拔我，我來帶領其他人。"))
dia("dialogs_dimension_altar",
    (E, "R", "This altar answers only to crystals from other worlds.", "这座祭坛只回应来自异界的水晶。", "這座祭壇只回應來自異界的水晶。"))
dia("dialogs_oldGod_start",
    (M, "R", "You have woken an old god. Speak carefully.", "你唤醒了一位古神。说话小心些。", "你喚醒了一位古神。說話小心些。"))

# sequence, target, term, continue, wait, press, touched, willShow, English, Simplified, Traditional
T = []
def step(seq, target, cont, wait, press, touched, will, en, sc, tc):
    n = sum(1 for s in T if s[0] == seq) + 1
    T.append((seq, target, "TUT_%s_%d" % (seq[4:], n), cont, wait, press, touched, will, en, sc, tc))

step("tut_hire_part1", "HomeCanvas/TabBar/LeagueButton", 0, 0, 1, "", "", "Tap the guild hall.", "点击公会大厅。", "點擊公會大廳。")
step("tut_hire_part1", "HomeCanvas/League/HireButton", 0, 0, 1, "showDiaHirePart2", "", "Tap Hire to meet the knights.", "点击雇佣，见见骑士们。", "點擊僱傭，見見騎士們。")
step("tut_hire_part2", "HomeCanvas/HirePanel/Seats/Seat0", 0, 0, 1, "", "", "Tap a knight.", "点击一位骑士。", "點擊一位騎士。")
step("tut_hire_part2", "HomeCanvas/HirePanel/EmployerDetailPanel/HireButton", 0, 1, 1, "showDiaHirePart3", "", "Hire your first knight!", "雇佣你的第一位骑士吧！", "僱傭你的第一位騎士吧！")
step("tut_hire_part3", "HomeCanvas/HirePanel/CloseButton", 0, 0, 1, "", "", "Close the tavern.", "关闭酒馆。", "關閉酒館。")
step("tut_hire_part3", "HomeCanvas/League/CloseButton", 0, 0, 1, "", "", "Back to the town.", "回到城镇。", "回到城鎮。")
step("tut_hire_part3", "HomeCanvas/StartButton", 0, 0, 1, "", "", "A knight fights only from a seat of the team. Tap Battle.", "骑士要在队伍里有座位才能出战。点击出战。", "騎士要在隊伍裡有座位才能出戰。點擊出戰。")
step("tut_hire_part3", "HomeCanvas/LevelSelect/Seats", 0, 0, 1, "", "", "Tap the seats of your team.", "点击队伍的座位。", "點擊隊伍的座位。")
step("tut_hire_part3", "HomeCanvas/HeroSelect/AutoButton", 0, 0, 1, "", "", "Auto seats your strongest knights.", "自动上阵会派出最强的骑士。", "自動上陣會派出最強的騎士。")
step("tut_hire_part3", "HomeCanvas/HeroSelect/CloseButton", 0, 0, 1, "", "", "Your knight is seated. Close the seats.", "骑士已就位。关闭座位。", "騎士已就位。關閉座位。")
step("tut_hire_part3", "HomeCanvas/LevelSelect/CloseButton", 0, 0, 1, "showDiaStartGame", "", "Back to the town.", "回到城镇。", "回到城鎮。")
step("tut_start_game", "HomeCanvas/StartButton", 0, 0, 1, "", "", "Tap Battle to choose a road.", "点击出战，选择一条路。", "點擊出戰，選擇一條路。")
step("tut_start_game", "", 1, 1, 0, "", "", "Each block holds ten levels; every tenth has a chest.", "每一段有十关，每第十关有宝箱。", "每一段有十關，每第十關有寶箱。")
step("tut_start_game", "HomeCanvas/LevelSelect/List/Content/Level9", 0, 0, 1, "", "findLevel1Btn", "Start from the first block.", "从第一段开始。", "從第一段開始。")
step("tut_deco_part1", "HomeCanvas/TabBar/LeagueButton", 0, 0, 1, "", "", "Open the guild hall again.", "再打开公会大厅。", "再打開公會大廳。")
step("tut_deco_part1", "HomeCanvas/League/UpgradeButton", 0, 0, 1, "showDiaDecoPart2", "", "Tap Buildings.", "点击建筑。", "點擊建築。")
step("tut_deco_part2", "HomeCanvas/DecorationPanel/Buildings/Content/Wall/UpgradeButton", 0, 0, 1, "", "", "Raise the wall.", "加固城墙。", "加固城牆。")
step("tut_deco_part2", "HomeCanvas/DecorationPanel/CloseButton", 0, 0, 1, "showDiaDecoPart3", "", "Well built. Close the list.", "建得好。关闭列表。", "建得好。關閉列表。")
step("tut_train_part1", "HomeCanvas/TabBar/TaskButton", 1, 1, 0, "showDiaTrain1", "uncoverTargetButton", "Targets appear here.", "目标会显示在这里。", "目標會顯示在這裡。")
step("tut_train_part2", "HomeCanvas/League/TrainButton", 1, 0, 0, "showDiaTrain2", "openGuildHall", "The training yard is in the guild hall.", "训练场在公会大厅里。", "訓練場在公會大廳裡。")
step("tut_train_part3", "", 1, 0, 0, "showDiaTrain3", "", "Trained knights level up over time.", "受训的骑士会随时间升级。", "受訓的騎士會隨時間升級。")
step("tut_target", "HomeCanvas/TabBar/TaskButton", 1, 1, 0, "showDiaTarget", "", "Check your targets here any time.", "随时在这里查看目标。", "隨時在這裡查看目標。")
step("tut_forge", "", 1, 1, 0, "", "", "Forge new gear from materials.", "用材料锻造新装备。", "用材料鍛造新裝備。")
step("tut_jobs", "", 1, 1, 0, "", "", "Send knights to the mines; they bring back ore over time.", "派骑士去矿场，他们会慢慢带回矿石。", "派騎士去礦場，他們會慢慢帶回礦石。")
step("tut_reborn", "HomeCanvas/Map/Content/Ground/RelicButton", 1, 1, 0, "showDiaRebornPart2", "", "The old door waits here.", "古门就在这里。", "古門就在這裡。")
step("tut_relic_store", "", 1, 1, 0, "", "", "Elf stones buy lasting treasures in the elf store.", "精灵石可在精灵商店买到永久宝物。", "精靈石可在精靈商店買到永久寶物。")
step("tut_cross_tip", "", 1, 1, 0, "", "", "Cross-world tools keep working after every rebirth.", "跨界道具在每次转生后依然有效。", "跨界道具在每次轉生後依然有效。")
step("tut_house_part1", "HomeCanvas/Map/Content/Ground/FieldButton", 0, 0, 1, "showTutHousePart2", "", "New lands have opened. Tap the field.", "新土地开放了。点击田野。", "新土地開放了。點擊田野。")
step("tut_house_part2", "", 1, 1, 0, "", "", "Houses on the field hold roads of their own.", "田野上的屋舍各有自己的道路。", "田野上的屋舍各有自己的道路。")
step("tut_house_part3", "", 1, 0, 0, "hutTutEnd", "", "This visit was on the house.", "这一次进入不算次数。", "這一次進入不算次數。")
step("tut_altar_part1", "", 1, 0, 0, "sendPlayerAltarMaterial", "", "The altar raises stars.", "祭坛能提升星级。", "祭壇能提升星級。")
step("tut_altar_part2", "", 1, 0, 0, "showAltarTutPart3", "", "Here are badges for your knight's next star.", "这些徽章够你的骑士再升一颗星。", "這些徽章夠你的騎士再升一顆星。")
step("tut_altar_part3", "", 1, 0, 0, "", "", "Lay them on the altar.", "把它们放上祭坛。", "把它們放上祭壇。")
step("tut_share", "", 1, 0, 0, "", "", "Share your kingdom's card with friends.", "把王国名片分享给朋友。", "把王國名片分享給朋友。")
step("tut_refine", "", 1, 0, 0, "", "", "Pick gear to refine.", "选择要精炼的装备。", "選擇要精煉的裝備。")
step("tut_promote", "", 1, 0, 0, "", "", "Promotion raises a knight's level cap.", "晋升会提高骑士的等级上限。", "晉升會提高騎士的等級上限。")
step("tut_dimension_altar", "", 1, 0, 0, "", "", "Offer crystals at the dimension altar.", "在异界祭坛献上水晶。", "在異界祭壇獻上水晶。")
step("tut_dimension_boss", "", 1, 0, 0, "", "", "A keeper guards each world. Defeat it to move on.", "每个世界都有守护者。击败它才能前进。", "每個世界都有守護者。擊敗它才能前進。")
step("tut_selectChapter", "", 1, 0, 0, "", "", "Pick any chapter you have reached.", "可以选择任何已到达的章节。", "可以選擇任何已到達的章節。")

SPEAKERS = [("xx1", "Advisor Mirel", "顾问米蕾", "顧問米蕾"), ("xx2", "Captain Oren", "队长奥伦", "隊長奧倫"),
            ("xx3", "Smith Halda", "铁匠哈尔达", "鐵匠哈爾達"), ("xx4", "Elf Sylwen", "精灵希尔文", "精靈希爾文"),
            ("xx5", "The Stranger", "陌生人", "陌生人"), ("TUT_continue", "Continue", "继续", "繼續")]

with open(os.path.join(ROOT, "assets/Data/dialogs.csv"), "w", newline="", encoding="utf-8") as f:
    w = csv.writer(f, lineterminator="\n")
    w.writerow(["list", "title", "side", "head", "content", "end"])
    terms = []
    for name, lines in D.items():
        for i, (sp, side, en, sc, tc) in enumerate(lines):
            term = "DIA_%s_%d" % (name[len("dialogs_"):], i + 1)
            w.writerow([name, sp, side, 1, term, 0])
            terms.append((term, en, sc, tc))
with open(os.path.join(ROOT, "assets/Data/tuts.csv"), "w", newline="", encoding="utf-8") as f:
    w = csv.writer(f, lineterminator="\n")
    w.writerow(["sequence", "target", "hint", "continue", "wait", "canvas", "press", "otherCanvas", "willShow", "touched"])
    for seq, target, term, cont, wait, press, touched, will, en, sc, tc in T:
        w.writerow([seq, target, term, cont, wait, "", press, 0, will, touched])
        terms.append((term, en, sc, tc))
terms += [(a, b, c, d) for a, b, c, d in SPEAKERS]

# Terms written before are rewritten in place when their texts changed; new ones are appended.
loc = os.path.join(ROOT, "assets/Localization.csv")
def row_text(row):
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerow(row)
    return out.getvalue()
wanted = {t[0]: row_text(t) for t in terms}
with open(loc, encoding="utf-8", newline="") as f:
    lines = f.readlines()
seen = set()
for i, line in enumerate(lines):
    key = next(csv.reader([line]), [""])[0] if line.strip() else ""
    if key in wanted:
        seen.add(key)
        if next(csv.reader([line])) != next(csv.reader([wanted[key]])):
            lines[i] = wanted[key]
lines += [wanted[t[0]] for t in terms if t[0] not in seen]
with open(loc, "w", encoding="utf-8", newline="") as f:
    f.writelines(lines)
print(len(D), "dialogue lists,", len({s[0] for s in T}), "sequences,", len(terms), "terms")
