/*
 * Appends an incremental update to a PDF file, so that pages gain their counters and further pages
 * follow without the file being rewritten. Parser turns bytes into PdfValue trees, PdfObjectReader
 * uses it to follow the cross-reference chain and fetch single objects from disk, and Copier
 * carries objects of a second file into UpdateWriter under new numbers. appendOverlay drives them:
 * it opens the body, replaces the counted pages, then the page tree node, and ends with the
 * cross-reference. One running object number is shared by these steps, and the offsets hold only
 * if the update starts exactly at the size the reader measured.
 */
#include "engine/PdfUpdate_p.h"

#include "engine/Error.h"

#include "files/AtomicFile.h"

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace engine {

// The generation stays 0, the one UpdateWriter is given for the objects it writes.
PdfValue PdfValue::reference(int object)
{
    PdfValue value;
    value.kind = Kind::Reference;
    value.object = object;
    return value;
}

// The slash is part of the caller's text: name("/Form") is written as /Form, while "Form" would
// come out as a bare keyword.
PdfValue PdfValue::name(const QByteArray& name)
{
    PdfValue value;
    value.atom = name;
    return value;
}

PdfValue PdfValue::number(qint64 number)
{
    PdfValue value;
    value.atom = QByteArray::number(number);
    return value;
}

// A linear search, so the first of two equal keys wins. The pointer leads into keys: a later set()
// that appends a key can move the storage and leave it dangling.
const PdfValue* PdfValue::find(QByteArrayView key) const
{
    for (const auto& [name, value] : keys) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

// A key already there is replaced where it stands, so the order of the keys holds; a new one goes
// to the end.
void PdfValue::set(const QByteArray& key, PdfValue value)
{
    for (auto& [name, old] : keys) {
        if (name == key) {
            old = std::move(value);
            return;
        }
    }
    keys.emplace_back(key, std::move(value));
}

// Builds the text recursively, with one space between parts whatever the file had: two numbers in
// an array give "[ 1 2 ]", a dictionary "<< /Length 12 >>".
QByteArray PdfValue::text() const
{
    switch (kind) {
    case Kind::Atom:
        return atom;
    case Kind::Reference:
        return QByteArray::number(object) + ' ' + QByteArray::number(generation) + " R";
    case Kind::Array: {
        QByteArray text = "[";
        for (const PdfValue& item : items)
            text += ' ' + item.text();
        return text + " ]";
    }
    case Kind::Dictionary: {
        QByteArray text = "<<";
        for (const auto& [name, value] : keys)
            text += ' ' + name + ' ' + value.text();
        return text + " >>";
    }
    }
    return {};
}

namespace {

/// The reader ran past the bytes it was given: the caller reads more.
struct NeedMore
{
};

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// strchr also finds the terminating zero, so a zero byte counts as a delimiter; isSpace takes it
// as white space too.
bool isDelimiter(char c)
{
    return std::strchr("()<>[]{}/%", c) != nullptr;
}

// Digits only: "-5" and "1.5" are no integers here and so cannot begin a reference. The empty
// check is needed because all_of is true for an empty range.
bool isInteger(QByteArrayView token)
{
    return !token.isEmpty() &&
           std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Reads PDF tokens and values from a window of a file's bytes.
class Parser
{
public:
    explicit Parser(const QByteArray& bytes) : bytes_(bytes) {}
    qsizetype position() const { return pos_; }

    // Gives the next token with its marks: "<<", "/F10", "<48AF>" or "(a)" whole, brackets one at
    // a time. It stops right behind the token, which skipStreamEnd relies on.
    QByteArray token()
    {
        skipSpace();
        const qsizetype start = pos_;
        const char c = at(pos_);
        if (c == '<' || c == '>') {
            if (at(pos_ + 1) == c) {
                pos_ += 2;
            } else if (c == '<') {
                while (at(pos_) != '>')
                    ++pos_;
                ++pos_;
            } else {
                ++pos_;
            }
        } else if (c == '(') {
            // Brackets nest inside a string: in "(a(b)c)" the depth goes 1, 2, 1, 0 and the token
            // ends at the last one. The byte after a backslash is skipped, so that "\)" does not
            // close the string.
            int depth = 0;
            do {
                const char d = at(pos_++);
                if (d == '\\')
                    ++pos_;
                else if (d == '(')
                    ++depth;
                else if (d == ')')
                    --depth;
            } while (depth > 0);
        } else if (c == '[' || c == ']' || c == '{' || c == '}') {
            ++pos_;
        } else {
            ++pos_; // a name's "/", or the first byte of a word
            // A word ends only at a byte that ends it. If the window stops first, at() throws,
            // because a "12" at its edge may be the start of "123".
            while (!isSpace(at(pos_)) && !isDelimiter(at(pos_)))
                ++pos_;
        }
        return bytes_.mid(start, pos_ - start);
    }

    // Reads one value by recursive descent. A missing value throws std::runtime_error, a window
    // that is too short throws NeedMore; the two are kept apart because only the second is worth
    // another try with more bytes.
    PdfValue value()
    {
        PdfValue value;
        QByteArray first = token();
        if (first == "<<") {
            value.kind = PdfValue::Kind::Dictionary;
            for (QByteArray key = token(); key != ">>"; key = token()) {
                if (!key.startsWith('/'))
                    throw std::runtime_error("a dictionary key is not a name");
                value.keys.emplace_back(key, this->value());
            }
        } else if (first == "[") {
            value.kind = PdfValue::Kind::Array;
            for (;;) {
                skipSpace();
                // The closing bracket is looked at before a value is read, since value() would
                // take it as a token and throw.
                if (at(pos_) == ']') {
                    ++pos_;
                    break;
                }
                value.items.push_back(this->value());
            }
        } else if (isInteger(first)) {
            // "12 0 R" is a reference; "12 0" two numbers of an array.
            const qsizetype after = pos_;
            const QByteArray generation = token();
            if (isInteger(generation) && token() == "R") {
                value.kind = PdfValue::Kind::Reference;
                value.object = first.toInt();
                value.generation = generation.toInt();
            } else {
                // The tokens looked at ahead are given back. In "[12 0 5]" the third token is not
                // R, so reading goes on behind the 12; in "/Length 12 >>" the dictionary still
                // finds its end.
                pos_ = after;
                value.atom = std::move(first);
            }
        } else if (first == ">>" || first == "]" || first.isEmpty()) {
            throw std::runtime_error("a value was expected");
        } else {
            value.atom = std::move(first);
        }
        return value;
    }

    /// Past the end of line that follows the "stream" keyword.
    void skipStreamEnd()
    {
        // Takes CR LF, a lone LF or a lone CR, so that the position is then the first byte of the
        // data.
        if (at(pos_) == '\r')
            ++pos_;
        if (at(pos_) == '\n')
            ++pos_;
    }

private:
    // Every byte is read through here, so running off the window always ends in NeedMore and not
    // in a token cut short.
    char at(qsizetype i) const
    {
        if (i >= bytes_.size())
            throw NeedMore();
        return bytes_[i];
    }

    void skipSpace()
    {
        for (;;) {
            const char c = at(pos_);
            if (isSpace(c)) {
                ++pos_;
            } else if (c == '%') {
                // Stops before the end of line, which the next round skips as white space.
                while (at(pos_) != '\n' && at(pos_) != '\r')
                    ++pos_;
            } else {
                return;
            }
        }
    }

    // Only referred to: the bytes must outlive the parser, so callers keep them in a named
    // variable.
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

} // namespace

// Loads the whole chain of cross-reference sections, but no objects. It starts from the offset at
// the file's end and follows /Prev backwards; any damage on the way ends in an engine::Error.
PdfObjectReader::PdfObjectReader(const QString& path, const QString& displayName)
    : file_(path), displayName_(displayName)
{
    if (!file_.open(QIODevice::ReadOnly))
        throw Error(u"Cannot read %1: %2"_s.arg(displayName_, file_.errorString()));
    size_ = file_.size();
    // The offset of the newest section stands behind the last "startxref", looked for in the last
    // 1024 bytes, or in the whole of a smaller file.
    const QByteArray tail = read(std::max<qint64>(0, size_ - 1024), 1024);
    const qsizetype start = tail.lastIndexOf("startxref");
    if (start < 0)
        fail();
    try {
        const QByteArray rest = tail.mid(start + 9);
        Parser tailParser(rest);
        bool ok = false;
        crossReference_ = tailParser.token().toLongLong(&ok);
        if (!ok || crossReference_ <= 0 || crossReference_ >= size_)
            fail();
        // Older sections first would be overwritten by newer ones: the
        // newest comes first, and an entry once set stays.
        for (qint64 section = crossReference_; section > 0;) {
            // The window reaches to the end of the file, so NeedMore here means a file cut short
            // and not a window to enlarge.
            const QByteArray bytes = read(section, size_ - section);
            Parser parser(bytes);
            if (parser.token() != "xref")
                fail();
            for (QByteArray first = parser.token(); first != "trailer"; first = parser.token()) {
                const qint64 from = first.toLongLong();
                const qint64 count = parser.token().toLongLong();
                // The upper bound is checked before the table is resized, so that a damaged count
                // does not ask for a huge allocation.
                if (!isInteger(first) || from < 0 || count < 0 || from + count > 10'000'000)
                    fail();
                if (qint64(offsets_.size()) < from + count)
                    offsets_.resize(std::size_t(from + count), -2);
                for (qint64 i = from; i < from + count; ++i) {
                    const qint64 offset = parser.token().toLongLong();
                    parser.token(); // generation
                    const QByteArray use = parser.token();
                    // -2 marks a number no section has listed yet. If the newest section puts
                    // object 5 at 9000 and an older one at 300, 9000 stays; an entry freed by the
                    // newer section stays -1 in the same way.
                    if (offsets_[std::size_t(i)] == -2)
                        offsets_[std::size_t(i)] = use == "n" ? offset : -1;
                }
            }
            const PdfValue trailer = parser.value();
            if (trailer.kind != PdfValue::Kind::Dictionary)
                fail();
            if (section == crossReference_)
                trailer_ = trailer;
            const PdfValue* previous = trailer.find("/Prev");
            // Without /Prev the section becomes 0, which ends the loop.
            section = previous ? previous->atom.toLongLong() : 0;
        }
    } catch (const NeedMore&) {
        fail();
    } catch (const std::runtime_error&) {
        fail();
    }
}

void PdfObjectReader::fail() const
{
    throw Error(u"Cannot read the PDF structure of %1"_s.arg(displayName_));
}

// Seeks first, so calls may jump about in the file. Near the end of the file it returns fewer
// bytes than asked; callers that need an exact length check it.
QByteArray PdfObjectReader::read(qint64 offset, qint64 length)
{
    if (!file_.seek(offset))
        throw Error(u"Cannot read %1: %2"_s.arg(displayName_, file_.errorString()));
    const QByteArray bytes = file_.read(length);
    if (file_.error() != QFileDevice::NoError)
        throw Error(u"Cannot read %1: %2"_s.arg(displayName_, file_.errorString()));
    return bytes;
}

// Reads the object afresh at each call. Number 0, a free entry and a number no section listed all
// fail.
PdfObjectReader::Object PdfObjectReader::object(int number)
{
    if (number <= 0 || std::size_t(number) >= offsets_.size() || offsets_[std::size_t(number)] < 0)
        fail();
    const qint64 offset = offsets_[std::size_t(number)];
    // The object's length is not known beforehand, so it is parsed from 4096 bytes, then from
    // 16384, 65536 and so on, each time from its start. The window has to hold the value and the
    // "stream" keyword, not the data.
    for (qint64 window = 4096;; window *= 4) {
        const QByteArray bytes = read(offset, window);
        try {
            Parser parser(bytes);
            // The number in the file must be the one asked for; otherwise the table points at
            // something else.
            if (parser.token().toInt() != number)
                fail();
            parser.token(); // generation
            if (parser.token() != "obj")
                fail();
            Object object;
            object.value = parser.value();
            if (parser.token() == "stream") {
                parser.skipStreamEnd();
                const PdfValue* length = object.value.find("/Length");
                if (!length)
                    fail();
                bool ok = false;
                // The length may be a reference, which reads another object through the same file
                // in the middle of this one. The parser works on its own bytes and is not
                // disturbed.
                const qint64 size = resolved(*length).atom.toLongLong(&ok);
                if (!ok || size < 0 || offset + parser.position() + size > size_)
                    fail();
                object.stream = true;
                object.data = read(offset + parser.position(), size);
                if (object.data.size() != size)
                    fail();
            }
            return object;
        } catch (const NeedMore&) {
            // The window already reached the end of the file, so a larger one would bring nothing
            // new and the loop would not end.
            if (offset + window >= size_)
                fail();
        } catch (const std::runtime_error&) {
            fail();
        }
    }
}

// Follows one step only: an object that holds nothing but a reference comes back as that
// reference. The generation is not compared.
PdfValue PdfObjectReader::resolved(const PdfValue& value)
{
    return value.kind == PdfValue::Kind::Reference ? object(value.object).value : value;
}

// Walks trailer, /Root, /Pages and /Kids, and takes each kid as a page without opening it.
// appendOverlay checks the /Type of the pages it changes.
std::vector<int> PdfObjectReader::pages()
{
    const PdfValue* root = trailer_.find("/Root");
    if (!root)
        fail();
    const PdfValue catalog = resolved(*root);
    const PdfValue* node = catalog.find("/Pages");
    if (!node)
        fail();
    const PdfValue tree = resolved(*node);
    const PdfValue* kids = tree.find("/Kids");
    if (!kids)
        fail();
    std::vector<int> pages;
    const PdfValue list = resolved(*kids);
    for (const PdfValue& kid : list.items) {
        if (kid.kind != PdfValue::Kind::Reference)
            fail();
        pages.push_back(kid.object);
    }
    return pages;
}

namespace {

/// The update as it is written: objects one after the other, then their
/// cross-reference and the trailer that chains to the file's own.
class UpdateWriter
{
public:
    // The update opens with a line break, to stand clear of the file's last line: behind a file of
    // 5000 bytes the first object starts at 5001.
    UpdateWriter(files::AtomicFile& file, qint64 at) : file_(file), at_(at) { bytes_ = "\n"; }

    void put(int number, int generation, const QByteArray& text)
    {
        // The offset is taken before the text is appended and has to point at the object's number.
        // at_ is the file position of the first byte in bytes_, so the sum is right whatever was
        // flushed before.
        offsets_[number] = {at_ + bytes_.size(), generation};
        bytes_ += QByteArray::number(number) + ' ' + QByteArray::number(generation) + " obj\n" +
                  text + "\nendobj\n";
        if (bytes_.size() >= 1024 * 1024)
            flush();
    }

    // The dictionary is a copy, so the caller's stays as it was. A /Length already in it is
    // replaced by the size of the data given.
    void putStream(int number, PdfValue dictionary, const QByteArray& data)
    {
        dictionary.set("/Length", PdfValue::number(data.size()));
        put(number, 0, dictionary.text() + "\nstream\n" + data + "\nendstream");
    }

    // To be called once, after the last object: it lists what put() recorded. Its /Prev leads to
    // the file's former table, where readers find the objects that were not replaced.
    void finish(const PdfValue& trailer, qint64 previous, int size)
    {
        const qint64 crossReference = at_ + bytes_.size();
        bytes_ += "xref\n";
        // Each run of consecutive numbers becomes a subsection of its own: objects 3, 10 and 11
        // give "3 1" and "10 2". This needs the ascending order of the map.
        for (auto it = offsets_.begin(); it != offsets_.end();) {
            auto end = it;
            int next = it->first;
            while (end != offsets_.end() && end->first == next) {
                ++end;
                ++next;
            }
            bytes_ += QByteArray::number(it->first) + ' ' + QByteArray::number(next - it->first) +
                      '\n';
            // The format wants entries of exactly 20 bytes: ten digits, a space, five digits, a
            // space, "n", a space and the line break.
            for (; it != end; ++it)
                bytes_ += QByteArray::number(it->second.first).rightJustified(10, '0') + ' ' +
                          QByteArray::number(it->second.second).rightJustified(5, '0') + " n \n";
        }
        PdfValue tail;
        tail.kind = PdfValue::Kind::Dictionary;
        for (const char* key : {"/Root", "/Info", "/ID"}) {
            if (const PdfValue* value = trailer.find(key))
                tail.set(key, *value);
        }
        tail.set("/Size", PdfValue::number(size));
        tail.set("/Prev", PdfValue::number(previous));
        bytes_ += "trailer\n" + tail.text() + "\nstartxref\n" + QByteArray::number(crossReference) +
                  "\n%%EOF\n";
        flush();
    }

private:
    // at_ moves on by what was written before the buffer is emptied; otherwise later offsets would
    // point too low.
    void flush()
    {
        file_.write(bytes_);
        at_ += bytes_.size();
        bytes_.clear();
    }

    files::AtomicFile& file_;
    qint64 at_;
    QByteArray bytes_;
    std::map<int, std::pair<qint64, int>> offsets_; ///< object: where it starts, its generation
};

PdfValue dictionary()
{
    PdfValue value;
    value.kind = PdfValue::Kind::Dictionary;
    return value;
}

/// Copies objects of another file into the update, each once, numbered after
/// the file's own; what they refer to comes along.
class Copier
{
public:
    Copier(PdfObjectReader& from, UpdateWriter& update, int& next)
        : from_(from), update_(update), next_(next)
    {
    }

    /// \a object of the other file is \a number of this one: not copied.
    void same(int object, int number) { copied_[object] = number; }

    // Returns the value with its references renumbered for the update. The objects behind them are
    // written during the call, the innermost first, since an object's text needs the numbers of
    // those it refers to.
    PdfValue copy(const PdfValue& value)
    {
        PdfValue result = value;
        switch (value.kind) {
        case PdfValue::Kind::Atom:
            break;
        case PdfValue::Kind::Array:
            for (PdfValue& item : result.items)
                item = copy(item);
            break;
        case PdfValue::Kind::Dictionary:
            for (auto& [key, item] : result.keys)
                item = copy(item);
            break;
        case PdfValue::Kind::Reference: {
            const auto known = copied_.find(value.object);
            if (known != copied_.end())
                return PdfValue::reference(known->second);
            // The number is noted before the object is read, so that objects referring to each
            // other in a circle find it and the recursion ends.
            const int number = next_++;
            copied_.emplace(value.object, number);
            PdfObjectReader::Object object = from_.object(value.object);
            if (object.stream) {
                // Its length is written with its bytes, not copied.
                std::erase_if(object.value.keys,
                              [](const auto& key) { return key.first == "/Length"; });
                update_.putStream(number, copy(object.value), object.data);
            } else {
                update_.put(number, 0, copy(object.value).text());
            }
            return PdfValue::reference(number);
        }
        }
        return result;
    }

private:
    PdfObjectReader& from_;
    UpdateWriter& update_;
    // The caller's counter, shared by reference, so that copied objects and those the caller
    // numbers itself do not collide.
    int& next_;
    std::map<int, int> copied_;
};

// Gives the node's object number, which resolved() would lose; it is needed to write the node
// again in its place. A /Pages that is not a reference therefore fails.
int pageTreeNode(PdfObjectReader& reader, const QString& target)
{
    const PdfValue* root = reader.trailer().find("/Root");
    const PdfValue catalog = root ? reader.resolved(*root) : PdfValue();
    const PdfValue* node = catalog.find("/Pages");
    if (!node || node->kind != PdfValue::Kind::Reference)
        throw Error(u"Cannot read the PDF structure of %1"_s.arg(target));
    return node->object;
}

} // namespace

bool appendOverlay(files::AtomicFile& file, const QString& overlay,
                   const std::vector<bool>& counted, const QString& tail,
                   const std::function<bool()>& goOn)
{
    // The reader measures the file now, and the update's offsets count from that size, so nothing
    // else may be written to the file from here on. The reader keeps seeing the objects as they
    // were before the update.
    PdfObjectReader body(file.temporaryPath(), file.target());
    const std::vector<int> pages = body.pages();
    if (pages.size() != counted.size())
        throw Error(u"The page counters do not match the pages of %1"_s.arg(file.target()));
    const PdfValue* size = body.trailer().find("/Size");
    // /Size is one more than the highest object number, hence the first free one: with /Size 50
    // the first new object is 50.
    int next = size ? size->atom.toInt() : 0;
    if (next <= 0)
        throw Error(u"Cannot read the PDF structure of %1"_s.arg(file.target()));
    UpdateWriter update(file, body.size());

    if (!overlay.isEmpty()) {
        PdfObjectReader over(overlay, file.target());
        const std::vector<int> overPages = over.pages();
        if (overPages.size() != counted.size())
            throw Error(u"The page counters do not match the pages of %1"_s.arg(file.target()));
        // The overlay's objects that its pages share (the counter's font,
        // its colour space) are copied once.
        Copier copier(over, update, next);

        // The page's own drawing keeps its state to itself, so that the
        // counter is drawn in the page's plain coordinates; every page shares
        // the stream that opens that state, and the one that closes it and
        // draws the counter.
        const int keep = next++;
        update.putStream(keep, dictionary(), "q\n");
        std::map<QByteArray, int> placings;

        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (!counted[i])
                continue;
            // A stop leaves before finish(), so objects already flushed stay at the end of the
            // file without a cross-reference; the caller must not keep it.
            if (i % 256 == 0 && goOn && !goOn())
                return false;
            PdfObjectReader::Object page = body.object(pages[i]);
            const PdfObjectReader::Object counter = over.object(overPages[i]);
            const PdfValue* type = page.value.find("/Type");
            const PdfValue* contents = page.value.find("/Contents");
            const PdfValue* box = counter.value.find("/MediaBox");
            const PdfValue* counterContents = counter.value.find("/Contents");
            if (!type || type->atom != "/Page" || !contents || !box || !counterContents ||
                counterContents->kind != PdfValue::Kind::Reference)
                throw Error(u"Cannot read the PDF structure of %1"_s.arg(file.target()));

            // The counter's page as a form: its drawing as it is stored.
            const PdfObjectReader::Object drawing = over.object(counterContents->object);
            PdfValue form = dictionary();
            form.set("/Type", PdfValue::name("/XObject"));
            form.set("/Subtype", PdfValue::name("/Form"));
            form.set("/BBox", copier.copy(over.resolved(*box)));
            if (const PdfValue* resources = counter.value.find("/Resources"))
                form.set("/Resources", copier.copy(*resources));
            // The data is taken over still filtered, so the entries that say how to decode it have
            // to come along.
            for (const char* key : {"/Filter", "/DecodeParms"}) {
                if (const PdfValue* value = drawing.value.find(key))
                    form.set(key, copier.copy(*value));
            }
            const int formNumber = next++;
            update.putStream(formNumber, form, drawing.data);

            // The page's resources name the form too.
            const PdfValue* ownResources = page.value.find("/Resources");
            // Changed in a copy and written as a new object, because other pages may share the
            // original. Its references are the file's own and need no renumbering.
            PdfValue resources = ownResources ? body.resolved(*ownResources) : dictionary();
            const PdfValue* ownForms = resources.find("/XObject");
            PdfValue forms = ownForms ? body.resolved(*ownForms) : dictionary();
            // A page that already has a form named /Pg gets /Pg2, then /Pg3, so that its own form
            // is not replaced.
            QByteArray name = "/Pg";
            for (int suffix = 2; forms.find(name); ++suffix)
                name = "/Pg" + QByteArray::number(suffix);
            forms.set(name, PdfValue::reference(formNumber));
            resources.set("/XObject", forms);
            const int resourcesNumber = next++;
            update.put(resourcesNumber, 0, resources.text());

            // The closing stream contains the form's name, so pages share one per name: those
            // using /Pg have one, those using /Pg2 another.
            auto placing = placings.find(name);
            if (placing == placings.end()) {
                placing = placings.emplace(name, next++).first;
                update.putStream(placing->second, dictionary(), "\nQ\n" + name + " Do\n");
            }
            // Built before the page is changed: contents points into the page's keys, which set()
            // may move.
            PdfValue parts;
            parts.kind = PdfValue::Kind::Array;
            parts.items.push_back(PdfValue::reference(keep));
            if (contents->kind == PdfValue::Kind::Array)
                parts.items.insert(parts.items.end(), contents->items.begin(),
                                   contents->items.end());
            else
                parts.items.push_back(*contents);
            parts.items.push_back(PdfValue::reference(placing->second));
            page.value.set("/Resources", PdfValue::reference(resourcesNumber));
            page.value.set("/Contents", parts);
            // Written under the page's own number, so the page tree finds the new version without
            // being changed.
            update.put(pages[i], 0, page.value.text());
        }
    }

    if (!tail.isEmpty()) {
        // The tail's pages, with all they use, hang from the file's own page
        // tree node, which is written again with them.
        PdfObjectReader after(tail, file.target());
        const int node = pageTreeNode(body, file.target());
        Copier copier(after, update, next);
        // The /Parent of the copied pages then leads to the file's node. Without this the copier
        // would follow it and bring in the tail's page tree as well.
        copier.same(pageTreeNode(after, file.target()), node);
        PdfObjectReader::Object tree = body.object(node);
        const PdfValue* kids = tree.value.find("/Kids");
        if (!kids)
            throw Error(u"Cannot read the PDF structure of %1"_s.arg(file.target()));
        PdfValue allKids = body.resolved(*kids);
        const std::vector<int> tailPages = after.pages();
        for (std::size_t i = 0; i < tailPages.size(); ++i) {
            if (i % 64 == 0 && goOn && !goOn())
                return false;
            allKids.items.push_back(copier.copy(PdfValue::reference(tailPages[i])));
        }
        tree.value.set("/Kids", allKids);
        // The count follows from the joined list: 100 pages and a tail of 20 give 120. This holds
        // because the pages hang directly from this node.
        tree.value.set("/Count", PdfValue::number(qint64(allKids.items.size())));
        update.put(node, 0, tree.value.text());
    }
    // next is now one above the highest number used, which is what /Size has to be.
    update.finish(body.trailer(), body.crossReference(), next);
    return true;
}

} // namespace engine
