/*
 * Records drawing calls as an enhanced metafile (EMF) in memory. Each visible call appends
 * complete binary records to records_ and counts them; Close ends the list, then puts a header in
 * front, which needs the final count and size. Pens and brushes are created, selected, used and
 * deleted around each shape, while the font is selected once, in the constructor. Close is to be
 * called once, after all drawing, since it appends the end record.
 */
#include <bit>
#include <cstdint>

#include <QFontInfo>

#include <platform/gui/metafile.h>
#include <platform/gui/qt_text.h>

namespace {

enum RecordType {
  kHeader = 1,
  kPolyline = 4,
  kEndOfFile = 14,
  kSetBackgroundMode = 18,
  kSetTextAlign = 22,
  kSetTextColor = 24,
  kIntersectClipRect = 30,
  kSaveState = 33,
  kRestoreState = 34,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrush = 39,
  kDeleteObject = 40,
  kEllipse = 42,
  kRectangle = 43,
  kCreateFont = 82,
  kTextOut = 84,
};

// Slots of the handle table. Slot 0 belongs to the metafile itself, so numbering starts at 1 and
// the count of 4 includes it.
enum Handle { kFont = 1, kPen, kBrush, kHandleCount };

constexpr std::uint32_t kStockHollowBrush = 0x80000005;
constexpr std::uint32_t kStockBlackPen = 0x80000007;

// The picture is sized as on a screen of 96 pixels to the inch: 960 pixels are 254 mm.
constexpr int kReferencePixels = 960;
constexpr int kReferenceMillimetres = 254;

// Multiplies first to keep precision: 96 pixels are 96 * 254 * 100 / 960 = 2540, one inch. The
// product fits an int up to 84,546 pixels.
constexpr int ToHundredthsOfMillimetres(int pixels) {
  return pixels * kReferenceMillimetres * 100 / kReferencePixels;
}

}  // namespace

/// One record: its type, its length, and little-endian fields of 32 bits.
class WMetafile::Record {
 public:
  explicit Record(RecordType type) : type_(type) {}

  Record& operator<<(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) fields_ += static_cast<char>(value >> shift);
    return *this;
  }
  Record& operator<<(int value) { return *this << static_cast<std::uint32_t>(value); }
  Record& operator<<(WPoint point) { return *this << point.x << point.y; }
  Record& operator<<(const WRect& box) {
    return *this << box.x << box.y << box.Right() << box.Bottom();
  }
  // Swaps red and blue, as the format has red in the lowest byte: 0x0060C0 becomes 0xC06000.
  Record& operator<<(WColor color) { return *this << (__builtin_bswap32(color.rgb) >> 8); }

  /// UTF-16, padded to whole fields.
  Record& operator<<(const QString& text) {
    for (qsizetype i = 0; i < text.size(); i += 2) {
      // An odd last character shares its field with a zero: "abc" takes two fields, 8 bytes.
      const std::uint32_t second = i + 1 < text.size() ? text[i + 1].unicode() : 0;
      *this << (text[i].unicode() | second << 16);
    }
    return *this;
  }

  // The 8 bytes are the type and the length itself, which Bytes puts in front.
  int Size() const { return 8 + static_cast<int>(fields_.size()); }
  std::string Bytes() const { return (Record(type_) << int{type_} << Size()).fields_ + fields_; }

 private:
  RecordType type_;
  std::string fields_;
};

WMetafile::WMetafile(std::string_view application, std::string_view title, const WRect& bounds,
                     const QFont& font)
    : description_(gui::ToQt(application) + QChar(0) + gui::ToQt(title) + QChar(0) + QChar(0)),
      bounds_(bounds),
      metrics_(font) {
  constexpr int kTransparent = 1;
  // Text positions name the baseline, so DrawText adds the ascent to the top.
  constexpr int kAlignBaseline = 24;
  Add(Record(kSetBackgroundMode) << kTransparent);
  Add(Record(kSetTextAlign) << kAlignBaseline);
  CreateFont(font);
}

void WMetafile::Add(const Record& record) {
  records_ += record.Bytes();
  ++recordCount_;
}

void WMetafile::CreateFont(const QFont& font) {
  constexpr int kNormalWeight = 400;
  constexpr int kDefaultCharacterSet = 1 << 24;  // above three bytes of style flags
  constexpr int kSansSerif = 0x20 << 24;         // above three bytes of precision and quality
  constexpr int kNameLength = 32;
  constexpr int kUnusedCharacters = 114;  // full name, style and a classification: may be zeros
  const QFontInfo actual(font);
  // Leaves room for a terminating zero among the 32 characters.
  const QString name = actual.family().left(kNameLength - 1);
  // The negative height asks for a character height in pixels, without internal leading.
  Add(Record(kCreateFont) << kFont << -actual.pixelSize() << 0 << 0 << 0 << kNormalWeight
                          << kDefaultCharacterSet << kSansSerif
                          << name.leftJustified(kNameLength + kUnusedCharacters, QChar(0)));
  Add(Record(kSelectObject) << kFont);
}

void WMetafile::AddShape(const WPen& pen, WBrush brush, const Record& shape) {
  constexpr int kSolidBrush = 0;
  constexpr WPoint kWidth{1, 0};
  Add(Record(kCreatePen) << kPen << pen.style << kWidth << pen.color);
  Add(Record(kSelectObject) << kPen);
  if (brush) Add(Record(kCreateBrush) << kBrush << kSolidBrush << *brush << 0);
  // Playback starts with a white brush, so a hollow shape must select the hollow one.
  Add(Record(kSelectObject) << (brush ? std::uint32_t{kBrush} : kStockHollowBrush));
  Add(shape);

  // An object may be deleted only when it is no longer selected.
  Add(Record(kSelectObject) << kStockBlackPen);
  Add(Record(kDeleteObject) << kPen);
  if (!brush) return;
  Add(Record(kSelectObject) << kStockHollowBrush);
  Add(Record(kDeleteObject) << kBrush);
}

void WMetafile::DrawLines(const WPen& pen, std::initializer_list<WPoint> points) {
  Record line(kPolyline);
  line << bounds_ << static_cast<int>(points.size());
  for (const WPoint point : points) line << point;
  AddShape(pen, std::nullopt, line);
}

void WMetafile::DrawRectangle(const WPen& pen, WBrush brush, const WRect& box) {
  AddShape(pen, brush, Record(kRectangle) << box);
}

void WMetafile::DrawEllipse(const WPen& pen, WBrush brush, const WRect& box) {
  AddShape(pen, brush, Record(kEllipse) << box);
}

void WMetafile::DrawText(WColor color, WPoint topLeft, std::string_view text) {
  const QString characters = gui::ToQt(text);
  if (characters.isEmpty()) return;
  constexpr int kCompatibleMode = 1;
  constexpr int kTextOffset = 76;
  constexpr auto kScale =
      std::bit_cast<std::uint32_t>(100.F * kReferenceMillimetres / kReferencePixels);
  const int length = static_cast<int>(characters.size());
  // The advances follow the text, which is padded to whole fields: 5 characters take 12 bytes, so
  // they start at 88.
  const int advancesOffset = kTextOffset + (length + 1) / 2 * 4;

  Record record(kTextOut);
  record << bounds_ << kCompatibleMode << kScale << kScale;
  record << WPoint{topLeft.x, topLeft.y + metrics_.ascent()} << length << kTextOffset;
  record << 0 << WRect{} << advancesOffset << characters;

  // The advances keep the text as wide as on the screen where the reader has another font.
  const QFontMetricsF exact(metrics_);
  double end = 0;
  for (const QChar character : characters) {
    // Rounds the running end, not each width, so that errors do not add up: three characters of
    // 6.4 pixels get 6, 7 and 6, in all 19.
    const int start = qRound(end);
    end += exact.horizontalAdvance(character);
    record << qRound(end) - start;
  }
  Add(Record(kSetTextColor) << color);
  Add(record);
}

WPoint WMetafile::TextExtent(std::string_view text) const {
  return {metrics_.horizontalAdvance(gui::ToQt(text)), metrics_.height()};
}

void WMetafile::SetClip(std::optional<WRect> box) {
  constexpr int kLastSaved = -1;
  // Intersection can only narrow a clip, so lifting it means restoring the state saved before it.
  // That also brings back the earlier text colour, which DrawText sets anew each time.
  if (clipped_) Add(Record(kRestoreState) << kLastSaved);
  clipped_ = box.has_value();
  if (!box) return;
  Add(Record(kSaveState));
  Add(Record(kIntersectClipRect) << *box);
}

std::string WMetafile::Close() {
  constexpr int kPaletteOffset = 16;
  constexpr int kEndLength = 20;
  // Restores the state if a clip is still in force, so that each save has its restore.
  SetClip(std::nullopt);
  Add(Record(kEndOfFile) << 0 << kPaletteOffset << kEndLength);

  constexpr int kSignature = 0x464D4520;  // " EMF"
  constexpr int kVersion = 0x10000;
  constexpr int kDescriptionOffset = 88;
  const WRect frame{ToHundredthsOfMillimetres(bounds_.x), ToHundredthsOfMillimetres(bounds_.y),
                    ToHundredthsOfMillimetres(bounds_.width),
                    ToHundredthsOfMillimetres(bounds_.height)};
  const int descriptionLength = static_cast<int>(description_.size());
  // Header fields, padded description and all records, the end record included.
  const int fileSize =
      kDescriptionOffset + (descriptionLength + 1) / 2 * 4 + static_cast<int>(records_.size());

  Record header(kHeader);
  // The extra record is the header itself, which does not pass through Add.
  header << bounds_ << frame << kSignature << kVersion << fileSize << recordCount_ + 1;
  header << kHandleCount << descriptionLength << kDescriptionOffset << 0;
  header << WPoint{kReferencePixels, kReferencePixels};
  header << WPoint{kReferenceMillimetres, kReferenceMillimetres} << description_;
  return header.Bytes() + records_;
}
