"""Holds the game's sources against its resources: every file and every text that the code names must be there.

usage: sources_test.py RES
"""
import json
import re
import sys
import unittest
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RES = Path(sys.argv.pop(1))

TOKEN = re.compile(r'''//[^\n]*|R"\(.*?\)"|'(?:\\.|[^'\\\n])'|((?:"(?:\\.|[^"\\\n])*"\s*)+)''', re.DOTALL)
PIECE = re.compile(r'"(?:\\.|[^"\\\n])*"')
RESOURCE = re.compile(r"(img|sound|campaign|language)/[\w/]+\.(png|jpg|mp3|html)")
CHINESE = re.compile("[\u4e00-\u9fff]")
PLACEHOLDER = re.compile(r"%[-+0-9.]*[dsf%]")

#: Shown as written in every language: everything in these files, and these texts.
UNTRANSLATED_FILES = ("src/dev/", "src/ui/dialog/redeem.cpp", "src/ui/dialog/rename.cpp")
UNTRANSLATED = {
    # The coffee gift: its card, its list and the prize given in its place.
    "Dorvel 兌換序號: ", "標示已領取", "標示未領取", "序號已複製, 可直接貼上 varmu APP", "有效期限: ",
    "可由 「履歷」 > 「獎品」 功能查閱所有可兌換序號。", "您目前還沒有任何獎品",
    "獲得寶石:", "獲得金幣:", "  每日免費咖啡已經超過限額\n贈送隨機獎勵",
    # The two campaigns.
    "活動時間 ~ 8/31", "今日活動已結束\n歡迎周一至周五上午\n7點~13點\n挑戰免費限量 Dorvel",
    "\n活動時間:\n12/10~12/31", "\n  活動已結束\n感謝您的參與",
    # The simulated video, the web view's debug button, and the first texts of the countdown and the guide.
    "廣告播放中", "全部看完", "在瀏覽器顯示", "若超過時限, 您將立刻獲勝", "一二三四五六七八九零",
    # The units of formatReadableNumber.
    "兆", "億", "千萬", "百萬", "萬",
}
#: The keys of the name tables are put together, so no literal spells them.
UNSPELLED = re.compile(r"_NAME_(NATIVE|ENGLISH)_(FE)?MALE")
#: In English these are also given the prize's multiplier, in percent.
COMBO_LINES = {"連續答對 %d 題", "對手連續答對 %d 題"}


def literals(path):
    """The string literals of a C++ file, with neighbours joined as the compiler joins them."""
    for token in TOKEN.finditer(path.read_text(encoding="utf-8")):
        if token[1]:
            yield "".join(piece[1:-1] for piece in PIECE.findall(token[1])).replace("\\n", "\n").replace('\\"', '"')


NAMED = {(path.relative_to(ROOT).as_posix(), text)
         for folder in ("src", "lib") for path in ROOT.glob(f"{folder}/**/*.?pp") for text in literals(path)}
LITERALS = {text for _, text in NAMED}


def entries(language):
    return json.loads((RES / f"language/{language}.str").read_text(encoding="utf-8"), object_pairs_hook=list)


def texts(language):
    return {key: value for key, value in entries(language) if CHINESE.search(key)}


class Resources(unittest.TestCase):
    def test_every_file_that_the_code_or_a_language_names_is_baked(self):
        names = LITERALS | {value for language in ("en", "th") for _, value in entries(language)
                            if isinstance(value, str)}
        paths = [name for name in names if RESOURCE.fullmatch(name)]
        self.assertIn("img/launch.jpg", paths)
        self.assertEqual([path for path in paths if not (RES / path).is_file()], [])


class Translations(unittest.TestCase):
    maxDiff = None

    def test_every_text_of_the_game_has_its_english_and_thai(self):
        wanted = {(file, text) for file, text in NAMED
                  if CHINESE.search(text) and text not in UNTRANSLATED and not file.startswith(UNTRANSLATED_FILES)}
        self.assertIn("確認", {text for _, text in wanted})
        for language in ("en", "th"):
            table = texts(language)
            self.assertEqual(sorted(entry for entry in wanted if entry[1] not in table), [], language)

    def test_a_translation_keeps_the_placeholders_in_order_and_no_chinese(self):
        for language in ("en", "th"):
            for key, value in texts(language).items():
                extra = ["%d", "%%"] if language == "en" and key in COMBO_LINES else []
                self.assertEqual(PLACEHOLDER.findall(value), PLACEHOLDER.findall(key) + extra, f"{language}: {key}")
                self.assertNotRegex(value, CHINESE)

    def test_every_entry_and_every_exception_is_used(self):
        self.assertEqual(UNTRANSLATED - LITERALS, set())
        for language in ("en", "th", "zh_tw"):
            unused = [key for key, _ in entries(language) if key not in LITERALS and not UNSPELLED.fullmatch(key)]
            self.assertEqual(unused, [], language)

    def test_no_key_stands_twice(self):
        for language in ("en", "th", "zh_tw"):
            counts = Counter(key for key, _ in entries(language))
            self.assertEqual([key for key, count in counts.items() if count > 1], [], language)


if __name__ == "__main__":
    unittest.main()
