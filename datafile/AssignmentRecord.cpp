/*
 * Ties an assignment record to the inputs issued with it through a short hash. KeepAssignment
 * checks the stored code once, on opening, and keeps the opened inputs as a baseline only when it
 * matches. What to save and which labels changed are then decided by comparing texts with that
 * baseline, without hashing again. The hash and the comparisons both walk kInputs and skip the
 * same look-up fields.
 */
#include "AssignmentRecord.h"

#include <QCryptographicHash>

#include <algorithm>

#include "DataFileKeys.h"
#include "InputLabels.h"

bool IsLookUpField(QString TInputTexts::*field)
{
    return std::find(kLookUpFields.begin(), kLookUpFields.end(), field) != kLookUpFields.end();
}

bool IsIssuedField(const TAssignmentRecord& record, QString TInputTexts::*field)
{
    return !record.taskOnly || !IsLookUpField(field);
}

// One line per part, each text with its length ahead of it, so that no two
// records run together into the same lines.
QString CheckCodeOf(const TAssignmentRecord& record, const TInputTexts& inputs)
{
    // This heading, the order of the parts and the order of kInputs all enter the hash: changing
    // one makes codes already stored in files stop matching.
    QString canonical = QStringLiteral("konstr-lr1 assignment\n");
    const auto add = [&canonical](const QString& name, const QString& text) {
        // The group "A1" gives the line "group 2 A1".
        canonical += name + u' ' + QString::number(text.size()) + u' ' + text + u'\n';
    };
    add(QStringLiteral("group"), record.group);
    add(QStringLiteral("number"), QString::number(record.number));
    add(QStringLiteral("student"), record.student);
    add(QStringLiteral("seed"), record.seed);
    add(QStringLiteral("taskOnly"), record.taskOnly ? QStringLiteral("1") : QStringLiteral("0"));
    for (const DataFileKeys::TInputKey& key : DataFileKeys::kInputs)
        if (IsIssuedField(record, key.text))
            add(QLatin1String(key.name), inputs.*key.text);
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(10));
}

bool CodeMatches(const TAssignmentRecord& record, const TInputTexts& inputs)
{
    // The hash is always ten lowercase digits, so a code in capitals does not match.
    return !record.checkCode.isEmpty() && record.checkCode == CheckCodeOf(record, inputs);
}

bool SameIssuedInputs(const TAssignmentRecord& record, const TInputTexts& a, const TInputTexts& b)
{
    return std::all_of(DataFileKeys::kInputs.begin(), DataFileKeys::kInputs.end(),
                       [&](const DataFileKeys::TInputKey& key) {
                           return !IsIssuedField(record, key.text) || a.*key.text == b.*key.text;
                       });
}

TKeptAssignment KeepAssignment(const TAssignmentRecord& record, const TInputTexts& opened)
{
    TKeptAssignment kept{record, std::nullopt};
    if (CodeMatches(record, opened))
        kept.issued = opened;
    return kept;
}

TAssignmentRecord RecordToSave(const TKeptAssignment& kept, const TInputTexts& now)
{
    TAssignmentRecord record = kept.record;
    // Only the copy loses its code: typing the issued values back restores it at the next save.
    if (!kept.issued || !SameIssuedInputs(record, *kept.issued, now))
        record.checkCode.clear();
    return record;
}

QStringList ChangedIssuedLabels(const TKeptAssignment& kept, const TInputTexts& now)
{
    QStringList labels;
    if (!kept.issued)
        return labels;
    for (const DataFileKeys::TInputKey& key : DataFileKeys::kInputs)
        if (IsIssuedField(kept.record, key.text) && (*kept.issued).*key.text != now.*key.text)
            labels << LabelOf(key.text);
    return labels;
}

bool DiffersFromIssue(const TKeptAssignment& kept, const TInputTexts& now)
{
    // Without a baseline this is true while ChangedIssuedLabels returns an empty list.
    return !kept.issued || !SameIssuedInputs(kept.record, *kept.issued, now);
}
