#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The recording script's readers on small fixtures: the texts it speaks are
# the blocks' own (escapes resolved, runs joined, run settings skipped), the
# reference prayer splits in seven at phrase ends and loses no word, and a
# malformed source names its file, its line and what is wrong.
# Usage: make_recordings_test.py PATH/TO/make_recordings.py
import importlib.util
import os
import sys
import tempfile
import unittest

spec = importlib.util.spec_from_file_location("make_recordings", sys.argv.pop(1))
mr = importlib.util.module_from_spec(spec)
spec.loader.exec_module(mr)


def fixture(directory, name, text):
    path = os.path.join(directory, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


class BlockTexts(unittest.TestCase):
    def test_runs_are_joined_with_escapes_resolved_and_settings_skipped(self):
        with tempfile.TemporaryDirectory() as d:
            path = fixture(d, "rows.blocks", "\n".join([
                "# a comment",
                'style t family="Adobe Arabic" size=30 color=#ffffff line-height=115',
                "block row.q2.title width=225.8 height=49.05",
                "  paragraph p",
                '    run t "آداب پیاده\\zwnjروی"',
                '    run t size=28 family="B Compset" " 12 \\"x\\" \\u{0640}\\\\"',
                "block row.q3.title width=1 height=1",
                "  paragraph p",
                '    run t "یک"',
                "  paragraph p",
                '    run t "دو"',
            ]))
            texts = mr.read_block_texts(path)
        self.assertEqual(texts["row.q2.title"], 'آداب پیاده\u200cروی 12 "x" \u0640\\')
        self.assertEqual(texts["row.q3.title"], "یک دو")

    def test_malformed_lines_name_the_file_and_line(self):
        cases = [
            ("a run without a block", 'run t "x"\n', 1, "outside any block"),
            ("a run without its text", "block b width=1 height=1\n  paragraph p\n  run t x\n", 3, "quoted text"),
            ("an unknown escape", 'block b width=1 height=1\n  run t "a\\qb"\n', 2, "unknown escape"),
            ("a nameless block", "\nblock\n", 2, "without a name"),
        ]
        for name, text, line, what in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as d:
                path = fixture(d, "bad.blocks", text)
                with self.assertRaises(mr.ContentError) as e:
                    mr.read_block_texts(path)
                self.assertIn(f"bad.blocks:{line}:", str(e.exception))
                self.assertIn(what, str(e.exception))


class SeekTable(unittest.TestCase):
    TABLE = "constexpr std::array<TrackRow, 2> rows = {{\n%s}};\n"

    def test_rows_give_button_asset_and_offset(self):
        with tempfile.TemporaryDirectory() as d:
            path = fixture(d, "seek_table.cpp", self.TABLE % (
                '    {5, 1, "q1", "button_1", SoundSlot::Song, 31000},\n'
                '    {13, 1, "y1", "button_89", SoundSlot::Song5, 1},\n'))
            self.assertEqual(mr.read_seek_table(path), [("q1", "Mysound", 31000), ("y1", "Mysound5", 1)])

    def test_a_row_it_cannot_read_is_named(self):
        with tempfile.TemporaryDirectory() as d:
            path = fixture(d, "seek_table.cpp", self.TABLE % (
                '    {5, 1, "q1", "button_1", SoundSlot::Song, 31000},\n'
                '    {5, 2, "q2", "button_2", SoundSlot::Song, 470000 + 1},\n'))
            with self.assertRaises(mr.ContentError) as e:
                mr.read_seek_table(path)
            self.assertIn("seek_table.cpp:3:", str(e.exception))
            self.assertIn("not a track row", str(e.exception))


class ReferencePrayer(unittest.TestCase):
    def test_seven_parts_at_phrase_ends_keep_every_word(self):
        phrases = [" ".join(f"w{i}_{k}" for k in range(1 + i % 4)) for i in range(30)]
        with tempfile.TemporaryDirectory() as d:
            path = fixture(d, "prayer.txt", "https://example.org/source\n" + "، ".join(phrases) + "\n")
            parts = mr.split_reference_prayer(path)
        self.assertEqual(len(parts), 7)
        self.assertEqual(" ".join(parts).replace("،", " ").split(), " ".join(phrases).split())
        for part in parts[:-1]:
            self.assertTrue(part.endswith("،"), part)
        sizes = [len(p.split()) for p in parts]
        self.assertLessEqual(max(sizes) - min(sizes), 8, sizes)


if __name__ == "__main__":
    unittest.main()
