#include "db/SqlLexer.h"

#include "db/Error.h"

namespace db {

namespace {

bool isIdentStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

class Lexer
{
public:
    Lexer(QStringView sql, bool passThrough) : s_(sql), passThrough_(passThrough) {}

    std::vector<SqlToken> run()
    {
        std::vector<SqlToken> out;
        for (;;) {
            skipBlanksAndComments();
            if (i_ >= s_.size())
                break;
            out.push_back(next());
        }
        SqlToken end;
        end.offset = s_.size();
        out.push_back(end);
        return out;
    }

private:
    QChar at(qsizetype k) const { return k < s_.size() ? s_[k] : QChar(); }

    void skipBlanksAndComments()
    {
        while (i_ < s_.size()) {
            if (s_[i_].isSpace()) {
                ++i_;
            } else if (s_[i_] == u'-' && at(i_ + 1) == u'-') {
                while (i_ < s_.size() && s_[i_] != u'\n')
                    ++i_;
            } else if (s_[i_] == u'/' && at(i_ + 1) == u'*') {
                const qsizetype close = s_.indexOf(u"*/", i_ + 2);
                if (close < 0)
                    throw Error(QStringLiteral("ORA-01742: comment not properly terminated"));
                i_ = close + 2;
            } else {
                return;
            }
        }
    }

    SqlToken token(SqlToken::Kind kind, QString text, qsizetype start)
    {
        SqlToken t;
        t.kind = kind;
        t.text = std::move(text);
        t.offset = start;
        t.length = i_ - start;
        return t;
    }

    // Reads a quoted run closed by \a quote, where a doubled quote stands for one.
    QString quoted(QChar quote, const char* unterminated)
    {
        QString text;
        ++i_;
        for (;;) {
            if (i_ >= s_.size())
                throw Error(QString::fromLatin1(unterminated));
            if (s_[i_] == quote) {
                if (at(i_ + 1) == quote) {
                    text += quote;
                    i_ += 2;
                    continue;
                }
                ++i_;
                return text;
            }
            text += s_[i_++];
        }
    }

    SqlToken number(qsizetype start)
    {
        while (at(i_).isDigit())
            ++i_;
        if (at(i_) == u'.' && at(i_ + 1) != u'.') {
            ++i_;
            while (at(i_).isDigit())
                ++i_;
        }
        if ((at(i_) == u'e' || at(i_) == u'E')
            && (at(i_ + 1).isDigit()
                || ((at(i_ + 1) == u'+' || at(i_ + 1) == u'-') && at(i_ + 2).isDigit()))) {
            i_ += 2;
            while (at(i_).isDigit())
                ++i_;
        }
        return token(SqlToken::Kind::Number, s_.mid(start, i_ - start).toString(), start);
    }

    // "(+)" with any blanks inside; returns false (and moves nothing) otherwise.
    bool outerJoinMarker()
    {
        qsizetype k = i_ + 1;
        while (at(k).isSpace())
            ++k;
        if (at(k) != u'+')
            return false;
        ++k;
        while (at(k).isSpace())
            ++k;
        if (at(k) != u')')
            return false;
        i_ = k + 1;
        return true;
    }

    SqlToken next()
    {
        const qsizetype start = i_;
        const QChar c = s_[i_];
        if (isIdentStart(c)) {
            while (i_ < s_.size() && isIdentChar(s_[i_]))
                ++i_;
            SqlToken t =
                token(SqlToken::Kind::Identifier, s_.mid(start, i_ - start).toString(), start);
            t.folded = t.text.toUpper();
            return t;
        }
        if (c.isDigit() || (c == u'.' && at(i_ + 1).isDigit()))
            return number(start);
        if (c == u'\'') {
            QString text = quoted(c, "ORA-01756: quoted string not properly terminated");
            return token(SqlToken::Kind::String, text, start);
        }
        if (c == u'"') {
            QString text = quoted(c, "ORA-01740: missing double quote in identifier");
            if (text.isEmpty())
                throw Error(QStringLiteral("ORA-01741: illegal zero-length identifier"));
            return token(SqlToken::Kind::QuotedIdentifier, text, start);
        }
        if (c == u':' && isIdentChar(at(i_ + 1))) {
            ++i_;
            while (i_ < s_.size() && isIdentChar(s_[i_]))
                ++i_;
            return token(SqlToken::Kind::Parameter, s_.mid(start + 1, i_ - start - 1).toString(),
                         start);
        }
        if (c == u'(' && outerJoinMarker())
            return token(SqlToken::Kind::OuterJoin, QStringLiteral("(+)"), start);
        static const char16_t* const twoChar[] = {u"||", u"<=", u">=", u"<>", u"!=", u"^="};
        for (const char16_t* op : twoChar) {
            if (s_.mid(i_, 2) == QStringView(op)) {
                i_ += 2;
                return token(SqlToken::Kind::Symbol, QString::fromUtf16(op), start);
            }
        }
        if (QStringView(u"(),.+-*/=<>;").contains(c) || passThrough_) {
            ++i_;
            return token(SqlToken::Kind::Symbol, QString(c), start);
        }
        throw Error(QStringLiteral("ORA-00911: invalid character '%1' at position %2")
                        .arg(c)
                        .arg(start + 1));
    }

    QStringView s_;
    bool passThrough_;
    qsizetype i_ = 0;
};

} // namespace

std::vector<SqlToken> lexSql(QStringView sql, bool passThrough)
{
    return Lexer(sql, passThrough).run();
}

} // namespace db
