// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/RegistryIniFile.h"

#include "platform/core/PrivateFiles.h"

#include <QFile>
#include <QStandardPaths>
#include <QtEndian>

namespace {
// These type prefixes are matched at the start of the text after '='.
const QByteArray kStringTag = "sz:";
const QByteArray kDwordTag = "dword:";

// Printable ASCII that may stay as it is; everything else (blanks, which a reader would trim,
// and "%=[];#") is percent-encoded, so a name or text can never end a line, start a section
// or a comment.
const QByteArray kPlain = "!\"$&'()*+,-./:<>?@\\^_`{|}~";

QString encode(const QString &text)
{
    // The text is percent-encoded as UTF-8 bytes, so the result is plain ASCII and survives the
    // Latin-1 conversions in save(). For example, "a b=c" becomes "a%20b%3Dc".
    return QString::fromLatin1(text.toUtf8().toPercentEncoding(kPlain));
}

QString decode(const QString &text)
{
    // The inverse of encode(). Raw non-ASCII bytes read from the file as Latin-1 go back to bytes
    // and are then read as UTF-8.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toLatin1()));
}

QString storedForm(const RegistryValue &value)
{
    switch (value.type) {
    case RegistryValue::Type::String: {
        // String data carries a trailing NUL. One is dropped so it is not stored as "%00": "hi\0"
        // becomes "sz:hi". The other bytes are stored as they are.
        QByteArray text = value.data;
        if (text.endsWith('\0'))
            text.chop(1);
        return QString::fromLatin1(kStringTag + text.toPercentEncoding(kPlain));
    }
    case RegistryValue::Type::DWord:
        // A DWord must be exactly 4 little-endian bytes, e.g. FF FF FF FF becomes "dword:-1". Any
        // other size falls through to empty text.
        if (value.data.size() == 4)
            return QString::fromLatin1(kDwordTag) + QString::number(qFromLittleEndian<qint32>(value.data.constData()));
        break;
    case RegistryValue::Type::None:
        break;
    }
    // None and malformed values are stored as empty text, which parsedForm() reads back as type
    // None.
    return QString();
}

RegistryValue parsedForm(const QString &stored)
{
    const QByteArray bytes = stored.toLatin1();
    RegistryValue value;
    if (bytes.startsWith(kStringTag)) {
        value.type = RegistryValue::Type::String;
        // The NUL is appended back, so "sz:hi" gives "hi\0", the same data storedForm() was given.
        value.data = QByteArray::fromPercentEncoding(bytes.mid(kStringTag.size())) + '\0';
    } else if (bytes.startsWith(kDwordTag)) {
        bool ok = false;
        // The number is decimal, and blanks around it are allowed. "-1" gives FF FF FF FF. Text
        // that is not a number, or is outside the qint32 range, leaves the type None.
        const qint32 number = bytes.mid(kDwordTag.size()).trimmed().toInt(&ok);
        if (ok) {
            value.type = RegistryValue::Type::DWord;
            value.data.resize(4);
            qToLittleEndian(number, value.data.data());
        }
    }
    // An unknown prefix gives type None with empty data. The raw text still stays in its Entry.
    return value;
}
} // namespace

QString RegistryIniFile::defaultPath()
{
    // Only the path is built here; writeFile() in save() makes the folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1String("/Showbell/Registry.ini");
}

RegistryIniFile::RegistryIniFile(QString path)
    : m_path(std::move(path))
{
}

bool RegistryIniFile::load()
{
    // Clearing first means a file that exists but cannot be opened leaves the object empty, not
    // holding older contents.
    m_sections.clear();
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &rawLine : lines) {
        // Each line is read as Latin-1, because save() writes only ASCII.
        const QString line = QString::fromLatin1(rawLine.trimmed());
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // The name between the brackets is percent-decoded, e.g. [A%20B] names section "A B".
            addSection(decode(line.mid(1, line.size() - 2)));
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines without '=' and lines before the first section header are skipped.
        if (equals < 0 || m_sections.isEmpty())
            continue;
        const QString name = decode(line.left(equals).trimmed());
        Section &section = m_sections.last();
        const auto same = [&name](const Entry &entry) { return entry.name.compare(name, Qt::CaseInsensitive) == 0; };
        section.entries.removeIf(same); // a name given twice: the later line holds
        // The value text is kept undecoded; parsedForm() decodes it when it is read.
        section.entries.append({name, line.mid(equals + 1).trimmed()});
    }
    return true;
}

bool RegistryIniFile::save() const
{
    QByteArray text;
    for (const Section &section : m_sections) {
        // A blank line separates sections.
        if (!text.isEmpty())
            text += '\n';
        // Sections without values are written too, so hasSection() still holds after a save and a
        // load.
        text += '[' + encode(section.name).toLatin1() + "]\n";
        for (const Entry &entry : section.entries)
            text += encode(entry.name).toLatin1() + '=' + entry.stored.toLatin1() + '\n';
    }
    // Uses the default KeepMode: an existing file keeps its mode and a new one gets 0600.
    return PrivateFiles::writeFile(m_path, text);
}

bool RegistryIniFile::hasSection(const QString &section) const
{
    return find(section) != nullptr;
}

void RegistryIniFile::addSection(const QString &section)
{
    // The match ignores case: adding "hkcu" after "HKCU" adds nothing and keeps the first
    // spelling.
    if (!find(section))
        m_sections.append({section, {}});
}

std::optional<RegistryValue> RegistryIniFile::value(const QString &section, const QString &name) const
{
    const Section *found = find(section);
    if (!found)
        return std::nullopt;
    for (const Entry &entry : found->entries) {
        // Returns the first name that matches. load() and setValue() keep at most one entry per
        // name in a section.
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return parsedForm(entry.stored);
    }
    return std::nullopt;
}

void RegistryIniFile::setValue(const QString &section, const QString &name, const RegistryValue &value)
{
    // After addSection(), find() cannot return null.
    addSection(section);
    Section *found = find(section);
    for (Entry &entry : found->entries) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            // A matching entry keeps its first name spelling; only its value is replaced.
            entry.stored = storedForm(value);
            return;
        }
    }
    found->entries.append({name, storedForm(value)});
}

bool RegistryIniFile::removeValue(const QString &section, const QString &name)
{
    Section *found = find(section);
    if (!found)
        return false;
    // removeIf returns how many entries it removed; the result is true when that is at least one.
    return found->entries.removeIf([&name](const Entry &entry) {
        return entry.name.compare(name, Qt::CaseInsensitive) == 0;
    }) > 0;
}

RegistryIniFile::Section *RegistryIniFile::find(const QString &section)
{
    // A linear search. The returned pointer stays valid only until m_sections changes, for example
    // through another addSection().
    for (Section &candidate : m_sections) {
        if (candidate.name.compare(section, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

const RegistryIniFile::Section *RegistryIniFile::find(const QString &section) const
{
    // The const twin, used by hasSection() and value().
    for (const Section &candidate : m_sections) {
        if (candidate.name.compare(section, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}
