/*
 * Breaks a text into lines, shrinks or cuts it to fit its box, and places its glyphs. The
 * constructor measures the letters once at full size and settles the lines and the scale; Place
 * then only reads them. Letters and lines stay in unshrunk lengths throughout: Room divides the
 * box by the scale, and Place multiplies by it at the end. Trying another scale therefore costs
 * only another pass of line breaking.
 */
#include "engine/text/typesetter.h"

#include <limits>
#include <utility>

#include "engine/text/line_breaks.h"
#include "engine/text/rich_text.h"

namespace nutmeg::engine {
namespace {

// In ems. Capitals are centred in their line, which is what the eye takes for the middle.
constexpr float lineHeight = 1.22f;
constexpr float capitalHeight = 0.727f;
// (1.22 - 0.727) / 2 leaves 0.2465 em below the baseline, and as much above the capitals.
constexpr float belowBaseline = (lineHeight - capitalHeight) / 2;

/// So that a box cut to a text's own size holds it, whatever the rounding.
constexpr float slack = 0.01f;
constexpr int fittingSteps = 7;

/// Lengths are those of the text before it shrinks.
struct Letter {
  StyledLetter styled;
  Glyph glyph;
  float size = 0;
  float advance = 0;
  /// Towards the letter before it.
  float kerning = 0;
};

struct Line {
  std::size_t first = 0, end = 0;
  float width = 0;
  /// Of its largest letter.
  float size = 0;
  /// From the top of the text down to the bottom of this line.
  float depth = 0;
};

/// 0, a half or 1, for the first, middle and last of an alignment's values.
template <class Align>
float Share(Align align) {
  // Relies on the enumerators counting 0, 1, 2 in that order.
  return static_cast<float>(align) / 2;
}

class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style, const Rect& box)
      : style(style), box(box) {
    const auto styled = ReadLetters(text, style.richText);
    letters.reserve(styled.size());
    for (const StyledLetter& letter : styled) Append(letter);
    BreakLines(1);
    // A text that fits only by splitting a word is shrunk too, since a smaller size may keep the
    // word whole.
    if (style.minSize > 0 && (!Fits() || splitsWord)) Shrink();
  }

  Rect Place(std::vector<TextBlock::PlacedGlyph>& glyphs) const {
    const Vec2 size = Vec2(Width(), lines.back().depth) * scale;
    // Y points up, so the vertical share is reversed: with 60 units to spare, Top moves the text
    // up by 60 and Bottom by 0. A text larger than its box sticks out by the same shares.
    const Vec2 share(Share(style.align), 1 - Share(style.verticalAlign));
    const Rect bounds{box.position + (box.size - size) * share, size};
    for (const Line& line : lines) {
      Vec2 pen(bounds.position.x + (size.x - line.width * scale) * share.x,
               bounds.Max().y - (line.depth - line.size * belowBaseline) * scale);
      for (std::size_t i = line.first; i < line.end; ++i) {
        const Letter& letter = letters[i];
        // The kerning of a line's first letter refers to a letter on the line before, so it is
        // left out here, as it is when widths are summed.
        if (i > line.first) pen.x += letter.kerning * scale;
        if (!IsSpace(letter.styled.code) && !IsInvisible(letter.styled.code)) {
          glyphs.push_back({letter.glyph, pen, letter.size * scale, letter.styled.color});
        }
        pen.x += letter.advance * scale;
      }
    }
    return bounds;
  }

 private:
  void Append(const StyledLetter& styled) {
    Letter letter{.styled = styled, .glyph = {}, .size = styled.size.value_or(style.size)};
    // Invisible letters keep an advance of 0 but stay in the list, because EndOfLine needs to find
    // the newlines.
    if (!IsInvisible(styled.code)) {
      const FontWeight bolder =
          style.weight == FontWeight::Regular ? FontWeight::Bold : FontWeight::Black;
      letter.glyph =
          FindGlyph(styled.code == '\t' ? ' ' : styled.code, styled.bold ? bolder : style.weight);
      letter.advance = letter.glyph.advance * letter.size;
      // Kerning is scaled by one size, so letters of different sizes get none.
      if (!letters.empty() && letters.back().size == letter.size) {
        letter.kerning = Kerning(letters.back().glyph, letter.glyph) * letter.size;
      }
    }
    letters.push_back(letter);
  }

  /// What the box leaves for the unshrunk text along an axis.
  float Room(int axis) const {
    // At scale 0.5 a box 100 wide leaves (100 + 0.01) / 0.5 = 200.02 for the unshrunk text.
    return box.size[axis] > 0 ? (box.size[axis] + slack) / scale
                              : std::numeric_limits<float>::infinity();
  }

  void BreakLines(float newScale) {
    scale = newScale;
    splitsWord = false;
    lines.clear();
    // Even without letters this adds one line, and a final newline adds an empty one. Place and
    // Fits rely on that when they call lines.back().
    for (std::size_t first = 0;;) {
      const std::size_t end = EndOfLine(first);
      AddLine(first, end);
      if (end == letters.size()) return;
      // A newline belongs to neither line; at a wrap, the letter at `end` opens the next one.
      first = letters[end].styled.code == '\n' ? end + 1 : end;
    }
  }

  std::size_t EndOfLine(std::size_t first) {
    // Equal to `first` as long as no break has been found.
    std::size_t lastChance = first;
    float width = 0;
    for (std::size_t i = first; i < letters.size(); ++i) {
      const char32_t code = letters[i].styled.code;
      if (code == '\n') return i;
      width += letters[i].advance + (i > first ? letters[i].kerning : 0);
      if (!style.wrap || i == first) continue;
      // Noted before the width is checked, so the letter that overflows may itself open the next
      // line. With room for 50 and letters 10 wide, "ab cdefg" overflows at the "e" and breaks
      // before the "c".
      if (MayBreakBetween(letters[i - 1].styled.code, code)) lastChance = i;
      // Spaces may pass the edge because AddLine trims them from the line's end.
      if (width <= Room(0) || IsSpace(code) || letters[i].advance == 0) continue;
      if (lastChance > first) return lastChance;
      // Here `i` is past `first`, so each line keeps at least one letter and BreakLines moves on,
      // however narrow the box.
      splitsWord = true;
      return i;
    }
    return letters.size();
  }

  void AddLine(std::size_t first, std::size_t end) {
    while (end > first && IsSpace(letters[end - 1].styled.code)) --end;
    Line line{first, end};
    for (std::size_t i = first; i < end; ++i) {
      line.width += letters[i].advance + (i > first ? letters[i].kerning : 0);
      line.size = std::max(line.size, letters[i].size);
    }
    // An empty line has no largest letter, so it borrows the size of the letter at its start, such
    // as its newline, or the style's size at the end of the text.
    if (first == end) line.size = first < letters.size() ? letters[first].size : style.size;
    const float height = line.size * lineHeight;
    // Line spacing applies from the second line on. At size 20 the first depth is 24.4; with a
    // spacing of 1.5 the second is 24.4 + 36.6 = 61.
    line.depth = lines.empty() ? height : lines.back().depth + height * style.lineSpacing;
    lines.push_back(line);
  }

  float Width() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
  }

  // The air above the first line and below the last may stick out.
  bool IsLowEnough(const Line& last) const {
    // This forgives 0.22 em: a single line of size 20 has a depth of 24.4 but needs a height of
    // only 20.
    return last.depth - last.size * (lineHeight - 1) <= Room(1);
  }

  bool Fits() const { return Width() <= Room(0) && IsLowEnough(lines.back()); }

  void Shrink() {
    // Capped at 1, so a minSize above the size doesn't enlarge the text.
    float fitting = std::min(style.minSize / style.size, 1.f);
    float tooLarge = 1;
    for (int step = 0; step < fittingSteps; ++step) {
      // Each step halves the range between the two scales. From 0.5 and 1 it tries 0.75 first, and
      // seven steps narrow the range to about 0.004.
      BreakLines((fitting + tooLarge) / 2);
      (Fits() && !splitsWord ? fitting : tooLarge) = scale;
    }
    // The last scale tried may have been too large, so the lines are broken again. The smallest
    // scale was never tested itself, hence the check that follows.
    BreakLines(fitting);
    if (!Fits()) Cut();
  }

  /// Drops the lines below the box, and ends those that lose something in an ellipsis.
  void Cut() {
    // Append and AddLine work on the members, so these are emptied and filled anew from the old
    // contents.
    const std::vector<Line> whole = std::exchange(lines, {});
    const std::vector<Letter> source = std::exchange(letters, {});
    for (std::size_t i = 0; i < whole.size(); ++i) {
      const Line& line = whole[i];
      // The next line is judged by its depth in the uncut layout. The first line is kept even if
      // it is too tall.
      const bool dropsRest = i + 1 < whole.size() && !IsLowEnough(whole[i + 1]);
      const std::size_t first = letters.size();
      for (std::size_t k = line.first; k < line.end; ++k) letters.push_back(source[k]);
      if (dropsRest || line.width > Room(0)) EndInEllipsis(first, line.width);
      AddLine(first, letters.size());
      if (dropsRest) return;
    }
  }

  /// For the line that runs from `first` to the last letter.
  void EndInEllipsis(std::size_t first, float width) {
    for (;;) {
      // The ellipsis takes the style of the letter before it. While it doesn't fit or follows a
      // space, it is removed with that letter and tried again: with room for 50, five letters of
      // 10 and an ellipsis of 10 make 60, so one letter goes. On an emptied line it stays, even if
      // too wide.
      const bool empty = letters.size() == first;
      StyledLetter ellipsis = empty ? StyledLetter{} : letters.back().styled;
      const bool afterSpace = IsSpace(ellipsis.code);
      ellipsis.code = U'…';
      Append(ellipsis);
      const bool fits = width + letters.back().kerning + letters.back().advance <= Room(0);
      if (empty || (fits && !afterSpace)) return;
      letters.pop_back();
      width -= letters.back().kerning + letters.back().advance;
      letters.pop_back();
    }
  }

  const TextStyle& style;
  const Rect& box;
  std::vector<Letter> letters;
  std::vector<Line> lines;
  float scale = 1;
  bool splitsWord = false;
};

}  // namespace

Rect Typeset(std::string_view text, const TextStyle& style, const Rect& box,
             std::vector<TextBlock::PlacedGlyph>& glyphs) {
  // The negation catches NaN as well, and Shrink can divide by the size because 0 is stopped here.
  if (text.empty() || !(style.size > 0)) return {box.Center(), Vec2(0)};
  return Typesetter(text, style, box).Place(glyphs);
}

}  // namespace nutmeg::engine
