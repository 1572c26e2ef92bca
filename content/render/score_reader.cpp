/*
 * Turns the text of a score into a Score, line by line. The first word of a line picks the reader
 * for the rest, and an included file runs through the same reader, as if its lines stood there.
 * Order matters: phrase and groove lines open an entry that later lines fill, and a play line is
 * checked against the voices, phrases and grooves read before it. Note length, key and ornament
 * state carry over from note to note, even into the next phrase. A failed Require throws, and
 * ReadFile puts the place in front of the message.
 */
#include "score_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "drum_kit.h"

namespace nutmeg::content {
namespace {

using Words = std::vector<std::string>;

void Require(bool condition, const std::string& problem) {
  if (!condition) throw std::runtime_error(problem);
}

/// The words of a line, up to a comment.
Words Split(const std::string& line) {
  std::istringstream stream(line);
  Words words;
  // Only a word that begins with # starts a comment, so the sharp in "f#" survives.
  for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
  return words;
}

// Gives at least one bar, perhaps empty. A bar line at the end adds an empty bar, which ReadTune
// refuses as having 0 beats and ReadChords passes over.
std::vector<Words> SplitBars(const Words& words) {
  std::vector<Words> bars(1);
  for (const auto& word : words) {
    if (word == "|") {
      bars.emplace_back();
    } else {
      bars.back().push_back(word);
    }
  }
  return bars;
}

// The parts point into the word, so the word must outlive them.
std::smatch Match(const std::string& word, const std::regex& form, const char* what) {
  std::smatch parts;
  Require(std::regex_match(word, parts, form), fmt::format("'{}' is not {}", word, what));
  return parts;
}

float Number(const std::string& word) {
  // With at most three digits before the point, the conversion cannot overflow.
  static const std::regex form(R"([+-]?\d{1,3}(\.\d+)?)");
  return std::stof(Match(word, form, "a number")[0]);
}

/// Semitones above C of a name such as "f#" or "Bb".
int Semitones(const std::string& name) {
  // The position of a letter in this string is its distance from C: d is at 2, f at 5, b at 11.
  // "Bb" thus gives 11 - 1 = 10.
  const auto natural = std::string_view("c d ef g a b").find(char(std::tolower(name[0])));
  return int(natural) + (name.size() == 1 ? 0 : name[1] == '#' ? 1 : -1);
}

// c4 is key 60. The accidental may cross the octave's edge: cb4 is 59.
int Key(const std::string& name, int octaveNumber) {
  return (octaveNumber + 1) * octave + Semitones(name);
}

// Picks the octave that brings the name closest to the previous key. After 72, g becomes 67 (65 /
// 12 rounds to 5) and f becomes 77. A tie, as with f#, rounds up to 78. The division must be a
// real one, or it would always round down here.
int NearestKey(const std::string& name, int previousKey) {
  const int semitones = Semitones(name);
  return semitones + octave * int(std::lround(double(previousKey - semitones) / octave));
}

int NoteValue(const std::string& number) {
  const int parts = int(Number(number));
  // The test for 0 must come first, as it guards the remainder. 8 gives 240 ticks and 3 gives 640,
  // while 7 does not divide 1920 and is refused.
  Require(parts > 0 && 4 * ticksPerBeat % parts == 0, "no such note value: " + number);
  return 4 * ticksPerBeat / parts;
}

Chord ParseChord(const std::string& word) {
  static const std::regex form("([A-G][#b]?)([a-z0-9]*)(?:/([A-G][#b]?))?");
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}},
      {"sus", {0, 5, 7}},    {"dim", {0, 3, 6}},      {"aug", {0, 4, 8}},
  };
  const auto parts = Match(word, form, "a chord");
  Require(qualities.contains(parts[2]), "unknown kind of chord: " + word);
  return {.root = Semitones(parts[1]),
          .bass = Semitones(parts[parts[3].matched ? 3 : 1]),
          .intervals = qualities.at(parts[2])};
}

Pattern ParsePattern(const std::string& player, const Words& beats) {
  Pattern pattern{.player = player};
  for (const auto& beat : beats) {
    if (beat == "|") continue;
    Require(ticksPerBeat % beat.size() == 0 &&
                beat.find_first_not_of(".-xXop1358tv>") == std::string::npos,
            fmt::format("'{}' is not a beat", beat));
    // The symbols share the beat equally, so "x-.x" has steps of 120 ticks: a stroke at 0 lasting
    // 240 and one at 360 lasting 120. Bar lines are skipped and not checked.
    const int step = ticksPerBeat / int(beat.size());
    for (const char symbol : beat) {
      if (symbol == '-') {
        Require(!pattern.strokes.empty(), "nothing to hold");
        pattern.strokes.back().length += step;
      } else if (symbol != '.') {
        pattern.strokes.push_back({pattern.length, step, symbol});
      }
      pattern.length += step;
    }
  }
  Require(pattern.length > 0, "a pattern must have beats");
  return pattern;
}

class ScoreReader {
 public:
  Score score;

  void ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    Require(file.good(), "cannot read " + path.string());
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      ++number;
      const Words words = Split(line);
      if (words.empty()) continue;
      try {
        // The readers below rely on this when they take the first word without looking.
        Require(words.size() > 1, "something must follow " + words[0]);
        if (words[0] == "include") {
          ReadFile(path.parent_path() / words[1]);
        } else {
          ReadLine(words[0], {words.begin() + 1, words.end()});
        }
      } catch (const std::exception& error) {
        // An error in an included file passes through here once for each file on the way, so the
        // message lists the including places first.
        throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, error.what()));
      }
    }
  }

 private:
  void ReadLine(const std::string& keyword, const Words& words) {
    static const std::map<std::string, Groove::Kind> grooveKinds = {
        {"groove", Groove::Kind::Repeating},
        {"opening", Groove::Kind::Opening},
        {"fill", Groove::Kind::Fill}};
    if (keyword == "tempo") {
      score.tempo = Number(words[0]);
      Require(score.tempo > 0, "the tempo must be above 0");
    } else if (keyword == "beats") {
      // Tune and chords lines use the bar length in force when they are read, so this has to
      // precede them. 3 beats make 1440 ticks.
      score.barLength = int(Number(words[0]) * ticksPerBeat);
      Require(score.barLength > 0, "a bar must have beats");
    } else if (keyword == "voice") {
      ReadVoice(words);
    } else if (keyword == "phrase") {
      // Naming a phrase again reopens it, and new notes are appended. The pointer stays valid as
      // the map grows, because a std::map does not move its entries.
      phrase = &score.phrases[words[0]];
    } else if (grooveKinds.contains(keyword)) {
      groove = &score.grooves[words[0]];
      groove->kind = grooveKinds.at(keyword);
    } else if (keyword == "upbeat") {
      ReadUpbeat(words);
    } else if (keyword == "tune") {
      ReadTune(words);
    } else if (keyword == "chords") {
      ReadChords(words);
    } else if (keyword == "play") {
      ReadSection(words);
    } else {
      // Any other first word must be a voice or drum that plays in the open groove. A voice has to
      // be declared before its pattern.
      Require(groove && (score.voices.contains(keyword) || drumKit.contains(keyword)),
              "unknown word: " + keyword);
      groove->patterns.push_back(ParsePattern(keyword, words));
    }
  }

  Phrase& OpenPhrase() {
    Require(phrase != nullptr, "no phrase has begun");
    return *phrase;
  }

  void ReadVoice(const Words& words) {
    static const std::regex keyForm("([a-g][#b]?)([0-8])");
    Require(words.size() >= 4, "a voice needs a name, a program, a level and a pan");
    Voice voice{int(Number(words[1])), Number(words[2]), Number(words[3])};
    Require(std::abs(voice.pan) <= 1, "a pan runs from -1 to 1");
    if (words.size() > 4) {
      const auto parts = Match(words[4], keyForm, "a key");
      voice.lowestKey = Key(parts[1], std::stoi(parts[2]));
    }
    score.voices[words[0]] = voice;
  }

  /// Appends a note, a rest or a tie to the open phrase.
  void ReadNote(const std::string& word) {
    // The parts are: opening bracket, name, octave, note value, dot, closing bracket. For "f#5:8."
    // the key is 78 and the length 240 * 3 / 2 = 360.
    static const std::regex form(R"((\()?([a-g][#b]?|r|-)([0-8])?(?::(\d+)(\.)?)?(\))?)");
    const auto parts = Match(word, form, "a note");
    Phrase& open = OpenPhrase();
    const std::string name = parts[2];
    // Set before the note is stored and cleared after it, so that both bracketed ends count as
    // ornaments.
    if (parts[1].matched) inOrnament = true;
    if (parts[4].matched) noteLength = NoteValue(parts[4]) * (parts[5].matched ? 3 : 2) / 2;
    if (name == "-") {
      Require(!open.tune.empty(), "nothing to tie");
      // A tie lengthens the last note and also fills time in its own bar, so a note can cross a
      // bar line.
      open.tune.back().length += noteLength;
    } else if (name != "r") {
      key = parts[3].matched ? Key(name, std::stoi(parts[3])) : NearestKey(name, key);
      open.tune.push_back({open.tuneLength, noteLength, key, inOrnament});
    }
    open.tuneLength += noteLength;
    if (parts[6].matched) inOrnament = false;
  }

  void ReadUpbeat(const Words& words) {
    for (const auto& word : words) ReadNote(word);
    // Moves the notes before the first bar line: a single quarter note goes from 0 to -480. This
    // shifts the whole phrase, so an upbeat belongs before its tune. ReadNote has already made
    // sure that a phrase is open.
    for (auto& note : phrase->tune) note.start -= phrase->tuneLength;
    phrase->tuneLength = 0;
  }

  void ReadTune(const Words& words) {
    for (const Words& bar : SplitBars(words)) {
      const int start = OpenPhrase().tuneLength;
      for (const auto& word : bar) ReadNote(word);
      const int length = phrase->tuneLength - start;
      Require(length == score.barLength,
              fmt::format("bar {} has {} beats", start / score.barLength + 1,
                          double(length) / ticksPerBeat));
    }
  }

  void ReadChords(const Words& words) {
    Phrase& open = OpenPhrase();
    for (const Words& bar : SplitBars(words)) {
      for (const auto& word : bar) {
        if (word != ".") {
          open.chords.push_back(ParseChord(word));
          open.chords.back().start = open.length;
        }
        // The words of a bar share it equally, and a dot lets the last chord go on. In four beats,
        // "C . G7 ." puts C at 0 and G7 at 960.
        open.length += score.barLength / int(bar.size());
      }
    }
  }

  void ReadSection(const Words& words) {
    Require(score.phrases.contains(words[0]), "unknown phrase: " + words[0]);
    // The chords give the phrase its length. A tune may be absent, but otherwise must match it,
    // not counting the upbeat.
    const Phrase& played = score.phrases.at(words[0]);
    Require(!played.chords.empty() && (played.tune.empty() || played.tuneLength == played.length),
            "the tune and the chords differ in length");
    Section section;
    section.phrase = words[0];
    for (const auto& word : Words(words.begin() + 1, words.end())) {
      const std::string value = word.substr(word.find('=') + 1);
      if (word.starts_with("targets=")) {
        section.targetGrid = NoteValue(value);
      } else if (word.starts_with("key=")) {
        section.transpose = int(Number(value));
      } else if (word == "soft") {
        // Grooves are looked up before voices, so a name that is both means the groove.
        section.isSoft = true;
      } else if (score.grooves.contains(word)) {
        section.grooves.push_back(word);
      } else {
        section.leads.push_back(ParseLead(word));
      }
    }
    score.sections.push_back(section);
  }

  Lead ParseLead(const std::string& word) const {
    // "flute~-12" plays the harmony an octave down. Only voices named in lower-case letters can
    // lead.
    static const std::regex form(R"(([a-z]+)(~)?([+-]\d+)?)");
    const auto parts = Match(word, form, "a voice or a groove");
    Require(score.voices.contains(parts[1]), "unknown voice or groove: " + word);
    return {parts[1], parts[3].matched ? std::stoi(parts[3]) : 0, parts[2].matched};
  }

  Phrase* phrase = nullptr;
  Groove* groove = nullptr;
  // The last key sounded, from which a note without an octave finds its own. Rests leave it alone.
  int key = 72;
  int noteLength = ticksPerBeat;
  bool inOrnament = false;
};

}  // namespace

Score ReadScore(const std::string& path) {
  ScoreReader reader;
  reader.ReadFile(path);
  Require(!reader.score.sections.empty(), path + ": nothing is played");
  return reader.score;
}

}  // namespace nutmeg::content
