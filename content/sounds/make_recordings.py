#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes the seven recordings the app embeds, content/sounds/<asset>.opus.

They are spoken guides to their own timelines rather than talks and elegies: each
collection part has, at every track's start offset, a chime and then the track's number
and title spoken in Persian, and every minute after that a soft tick and "minute N" of
that track, so a listener hears where a play button seeks to and how far in it is.
Between the marks lies a low, steady room tone, never digital silence, so playing can
be told from broken. The recitation's recording speaks each part of the prayer in
Arabic, starting exactly at its segment's offset.

Where things stand is read from the app's own sources, so the recordings follow the
code: the track offsets and play buttons from audio/seek_table.cpp, the recitation's
offsets from app/page_table.cpp, the titles from content/text/track_rows.blocks and
the prayer from content/text/prayer.blocks (until that file exists, from the reference
text, split in seven at phrase ends).

Every mark is placed at an exact sample of one 16 kHz track, which is then encoded in
one opusenc pass; opusenc's pre-skip makes decoded sample 0 the track's sample 0, so a
mark placed at offset T ms decodes at T ms. The output is reproducible: sox runs in
repeatable mode without dither, espeak-ng and the mixing are deterministic, and each
file gets a fixed Ogg serial. Running the script again makes byte-identical files.

Usage: make_recordings.py [--out DIR] [ASSET...]   (all seven by default)
Needs espeak-ng, sox and opusenc (opus-tools).
"""

import argparse
import array
import concurrent.futures
import hashlib
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RATE = 16000           # samples per second of the track that is encoded
BITRATE_KBPS = 8       # mono speech
TAIL_AFTER_LAST_MS = 200000   # a collection ends this long after its last track starts
PRAYER_TAIL_MS = 65000        # the recitation lasts at least this long past its last offset
QUIET_BEFORE_NEXT_MS = 2000   # speech ends at least this long before the next mark
ROOM_TONE_VOLUME = 0.017      # pink noise at about -50 dBFS RMS
CHIME_TO_TITLE_MS = 550
TICK_TO_MINUTE_MS = 250

COLLECTION_ASSETS = ["Mysound", "Mysound1", "Mysound3", "Mysound5", "Mysound6", "Mysound7"]
RECITATION_ASSET = "Mysound8"
ALL_ASSETS = COLLECTION_ASSETS + [RECITATION_ASSET]
# The prayer's seven text parts, in reading order (one block each).
PRAYER_PARTS = ["Symbol209_204", "Symbol211_207", "Symbol213_209", "Symbol215_211",
                "Symbol217_213", "Symbol219_215", "Symbol221_217"]


class ContentError(Exception):
    pass


def fail_at(path, line_number, what):
    raise ContentError(f"{os.path.relpath(path, ROOT)}:{line_number}: {what}")


# --- reading the sources ---------------------------------------------------------------

def read_seek_table(path):
    """The track rows: [(play button, asset, offset ms)] in page and row order."""
    row = re.compile(r'^\s*\{(\d+), (\d+), "(\w+)", "(\w+)", SoundSlot::Song(\d*), (\d+)\},\s*$')
    rows = []
    inside = False
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            if "std::array<TrackRow" in line:
                inside = True
                continue
            if not inside:
                continue
            if line.strip() == "}};":
                break
            m = row.match(line)
            if not m:
                fail_at(path, n, f"not a track row: {line.strip()!r}")
            rows.append((m.group(3), "Mysound" + m.group(5), int(m.group(6))))
    if not rows:
        fail_at(path, 1, "no seek table found")
    return rows


def read_recitation_offsets(path):
    """The start offsets of pages 73 to 79, in page order."""
    first = re.compile(r"t\[73\] = \{K::StartRecitation, \{\}, SoundSlot::Song8, (\d+)\};")
    later = re.compile(r"t\[(7[4-9])\] = segment\((\d+)\);")
    offsets = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if m := first.search(line):
                offsets[73] = int(m.group(1))
            elif m := later.search(line):
                offsets[int(m.group(1))] = int(m.group(2))
    missing = [p for p in range(73, 80) if p not in offsets]
    if missing:
        fail_at(path, 1, f"no start offset found for page(s) {missing}")
    return [offsets[p] for p in range(73, 80)]


def decode_string(path, n, quoted):
    """The text of a "…" string of a .blocks file, its escapes resolved."""
    out = []
    i = 0
    while i < len(quoted):
        c = quoted[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        rest = quoted[i + 1:]
        if rest.startswith("zwnj"):
            out.append("\u200c")
            i += 5
        elif m := re.match(r"u\{([0-9A-Fa-f]{1,6})\}", rest):
            out.append(chr(int(m.group(1), 16)))
            i += 1 + len(m.group(0))
        elif rest[:1] in ('"', "\\"):
            out.append(rest[0])
            i += 2
        else:
            fail_at(path, n, f"unknown escape \\{rest[:6]!r} in a string")
    return "".join(out)


def read_block_texts(path):
    """Each block's text (its runs joined, paragraphs separated by a space), by name."""
    texts = {}
    current = None
    run = re.compile(r'^\s*run\s+\S+(?:\s+[\w-]+=(?:"[^"]*"|[^\s"]+))*\s+"((?:[^"\\]|\\.)*)"\s*$')
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            words = line.split()
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "block":
                if len(words) < 2:
                    fail_at(path, n, "a block without a name")
                current = words[1]
                texts[current] = []
            elif words[0] == "paragraph" and current is not None and texts[current]:
                texts[current].append(" ")
            elif words[0] == "run":
                if current is None:
                    fail_at(path, n, "a run outside any block")
                m = run.match(line)
                if not m:
                    fail_at(path, n, "a run without a quoted text at its end")
                texts[current].append(decode_string(path, n, m.group(1)))
    return {name: "".join(parts) for name, parts in texts.items()}


def split_reference_prayer(path):
    """The reference text in seven parts of about equal length, each ending at a
    phrase end (a comma of the text)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    text = " ".join(l.strip() for l in lines[1:] if l.strip())
    phrases = [p.strip() for p in text.split("،") if p.strip()]
    if len(phrases) < 7:
        fail_at(path, 2, f"only {len(phrases)} phrases; seven parts need at least seven")
    total = sum(len(p.split()) for p in phrases)
    parts, current, done = [], [], 0
    for i, phrase in enumerate(phrases):
        current.append(phrase)
        done += len(phrase.split())
        remaining_parts = 7 - len(parts) - 1
        remaining_phrases = len(phrases) - i - 1
        if remaining_parts > 0 and (done >= total * (len(parts) + 1) / 7 or remaining_phrases == remaining_parts):
            parts.append("، ".join(current) + "،")
            current = []
    parts.append("، ".join(current))
    return parts


def prayer_parts():
    blocks = os.path.join(ROOT, "content/text/prayer.blocks")
    if os.path.exists(blocks):
        texts = read_block_texts(blocks)
        missing = [p for p in PRAYER_PARTS if p not in texts]
        if missing:
            fail_at(blocks, 1, f"no block for the prayer part(s) {', '.join(missing)}")
        return [texts[p] for p in PRAYER_PARTS], os.path.relpath(blocks, ROOT)
    reference = os.path.join(os.path.dirname(ROOT), "shared/reference/ziyarat-arbaeen.txt")
    if not os.path.exists(reference):
        reference = "/work/shared/reference/ziyarat-arbaeen.txt"
    return split_reference_prayer(reference), "the reference text"


# --- sounds ---------------------------------------------------------------------------

def run(command, **kwargs):
    try:
        return subprocess.run(command, check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kwargs).stdout
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed (scripts/setup installs it)")
    except subprocess.CalledProcessError as e:
        raise ContentError(f"{' '.join(command[:3])}…: {e.stderr.decode(errors='replace').strip()}")


def sox_raw(*effects, inputs=("-r", str(RATE), "-c", "1", "-n")):
    """Samples from sox, repeatable (fixed seed) and without dither."""
    out = run(["sox", "-R", "-D", "-V1", *inputs, "-r", str(RATE), "-c", "1", "-b", "16", "-e", "signed",
               "-t", "raw", "-", *effects])
    return array.array("h", out)


def trimmed(samples, threshold=200):
    """Without the leading and trailing near-silence, so a sound starts on its sample."""
    first = next((i for i, s in enumerate(samples) if abs(s) > threshold), 0)
    last = next((i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > threshold), len(samples) - 1)
    return samples[first:last + 1]


def speech(text, voice, words_per_minute=150):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "speech.wav")
        run(["espeak-ng", "-v", voice, "-s", str(words_per_minute), "-w", wav, text])
        return trimmed(sox_raw("gain", "-n", "-4", inputs=(wav,)))


def chime():
    # Two bell partials with a 3 ms rise and a quick decay, about -9 dBFS at its peak.
    return sox_raw("synth", "0.45", "sine", "1318.5", "synth", "0.45", "sine", "mix", "1976",
                   "fade", "t", "0.003", "0.45", "0.3", "gain", "-n", "-9")


def tick():
    # A soft, short click, about -20 dBFS.
    return sox_raw("synth", "0.04", "sine", "2400", "fade", "t", "0.002", "0.04", "0.036", "gain", "-n", "-20")


def room_tone(length_ms):
    return sox_raw("synth", f"{sample_at(length_ms)}s", "pinknoise", "lowpass", "900", "vol", str(ROOM_TONE_VOLUME))


def sample_at(ms):
    return ms * RATE // 1000


def ms_of(samples):
    return len(samples) * 1000 // RATE


def mix_into(track, sound, at_ms):
    start = sample_at(at_ms)
    if start + len(sound) > len(track):
        raise ContentError(f"a sound at {at_ms} ms runs past the end of the recording")
    for i, s in enumerate(sound):
        v = track[start + i] + s
        track[start + i] = 32767 if v > 32767 else -32768 if v < -32768 else v


def persian_mark(words):
    return speech(words, "fa")


# --- the recordings -------------------------------------------------------------------

def collection_marks(asset, rows, titles):
    """[(at ms, sound)] of one collection part, and its length in ms."""
    tracks = [(button, offset) for button, a, offset in rows if a == asset]
    if not tracks:
        raise ContentError(f"audio/seek_table.cpp: no track plays {asset}")
    length = tracks[-1][1] + TAIL_AFTER_LAST_MS
    the_chime, the_tick = chime(), tick()
    marks = []
    for i, (button, offset) in enumerate(tracks):
        number = int(re.sub(r"\D", "", button))
        title = titles.get(f"row.{button}.title")
        if title is None:
            raise ContentError(f"content/text/track_rows.blocks: no block row.{button}.title")
        ends = tracks[i + 1][1] if i + 1 < len(tracks) else length
        said = persian_mark(f"قطعهٔ {number}. {title}")
        marks.append((offset, the_chime))
        marks.append((offset + CHIME_TO_TITLE_MS, said))
        if offset + CHIME_TO_TITLE_MS + ms_of(said) > ends - QUIET_BEFORE_NEXT_MS:
            raise ContentError(f"{asset}: the title of {button} runs into the next mark")
        minute = 1
        while True:
            at = offset + minute * 60000
            said = persian_mark(f"دقیقهٔ {minute}")
            if at + TICK_TO_MINUTE_MS + ms_of(said) > ends - QUIET_BEFORE_NEXT_MS:
                break
            marks.append((at, the_tick))
            marks.append((at + TICK_TO_MINUTE_MS, said))
            minute += 1
    return marks, length


def recitation_marks(offsets, parts, notes):
    marks = []
    for i, (offset, text) in enumerate(zip(offsets, parts)):
        room = (offsets[i + 1] - offset - QUIET_BEFORE_NEXT_MS) if i + 1 < len(offsets) else None
        # A part that would run into the next one is spoken a little faster.
        for words_per_minute in range(110, 260, 10):
            said = speech(text, "ar", words_per_minute)
            if room is None or ms_of(said) <= room:
                break
        else:
            raise ContentError(f"{RECITATION_ASSET}: part {i + 1} does not fit its segment even at 250 words a minute")
        marks.append((offset, said))
        notes.append(f"part {i + 1} at {offset} ms: {ms_of(said) / 1000:.1f} s at {words_per_minute} words a minute")
    length = max(offsets[-1] + PRAYER_TAIL_MS, offsets[-1] + ms_of(marks[-1][1]) + 5000)
    return marks, length


def encode(track, target, serial):
    tmp = target + ".tmp"
    run(["opusenc", "--quiet", "--raw", "--raw-bits", "16", "--raw-rate", str(RATE), "--raw-chan", "1",
         "--bitrate", str(BITRATE_KBPS), "--vbr", "--comp", "10", "--framesize", "20",
         "--serial", str(serial), "-", tmp], input=track.tobytes())
    os.replace(tmp, target)


def make(asset, out_dir, rows, titles, offsets, parts):
    notes = []
    if asset == RECITATION_ASSET:
        marks, length = recitation_marks(offsets, parts, notes)
    else:
        marks, length = collection_marks(asset, rows, titles)
    track = room_tone(length)
    del track[sample_at(length):]
    if len(track) != sample_at(length):
        raise ContentError(f"{asset}: sox made {len(track)} samples of room tone, not {sample_at(length)}")
    for at, sound in marks:
        mix_into(track, sound, at)
    target = os.path.join(out_dir, asset + ".opus")
    # The serial only has to be fixed; one per asset keeps the streams apart.
    encode(track, target, serial=0x416D7564 + ALL_ASSETS.index(asset))
    return asset, length, notes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "content/sounds"))
    parser.add_argument("assets", nargs="*", default=ALL_ASSETS)
    args = parser.parse_args()
    try:
        unknown = [a for a in args.assets if a not in ALL_ASSETS]
        if unknown:
            raise ContentError(f"unknown asset(s) {', '.join(unknown)}; the assets are {', '.join(ALL_ASSETS)}")
        rows = read_seek_table(os.path.join(ROOT, "audio/seek_table.cpp"))
        titles = read_block_texts(os.path.join(ROOT, "content/text/track_rows.blocks"))
        offsets = read_recitation_offsets(os.path.join(ROOT, "app/page_table.cpp"))
        parts, source = prayer_parts()
        if RECITATION_ASSET in args.assets:
            print(f"make_recordings: the prayer from {source}")
        os.makedirs(args.out, exist_ok=True)
        with concurrent.futures.ProcessPoolExecutor(max_workers=min(len(args.assets), os.cpu_count() or 1)) as pool:
            jobs = [pool.submit(make, a, args.out, rows, titles, offsets, parts) for a in args.assets]
            for job in jobs:
                asset, length, notes = job.result()
                path = os.path.join(args.out, asset + ".opus")
                with open(path, "rb") as f:
                    digest = hashlib.sha256(f.read()).hexdigest()
                print(f"{asset}.opus  {length / 1000:.1f} s  {os.path.getsize(path)} bytes  sha256 {digest}")
                for note in notes:
                    print(f"  {note}")
    except ContentError as e:
        print(f"make_recordings: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
