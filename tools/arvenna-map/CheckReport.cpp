/*
 * Formats the findings of a map check as text lines and as one JSON object per file, taking each
 * problem's severity from its rule.
 */
#include "CheckReport.h"

#include <QJsonArray>
#include <QJsonValue>

namespace arvenna {

QString ProblemLine(const QString& file, const MapProblem& problem)
{
    // When the problem has a cell, only a colon follows the file, so the header's FILE:X,Y: form
    // leaves ProblemText to begin with the cell. A whole-map problem gets ": " instead.
    return file + (problem.cell ? QStringLiteral(":") : QStringLiteral(": ")) + ProblemText(problem);
}

QJsonObject CheckedFileJson(const QString& file, const std::vector<MapProblem>& problems)
{
    QJsonArray list;
    for (const MapProblem& problem : problems) {
        list.append(QJsonObject{
            {QStringLiteral("rule"), RuleId(problem.rule)},
            {QStringLiteral("severity"), SeverityName(SeverityOf(problem.rule))},
            {QStringLiteral("x"), problem.cell ? QJsonValue(problem.cell->x()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("y"), problem.cell ? QJsonValue(problem.cell->y()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("message"), problem.message},
        });
    }
    return QJsonObject{{QStringLiteral("file"), file}, {QStringLiteral("problems"), list}};
}

QJsonObject UnreadableFileJson(const QString& file, const QString& error)
{
    // The empty problems array keeps the same shape as CheckedFileJson's object, with an error
    // added.
    return QJsonObject{
        {QStringLiteral("file"), file}, {QStringLiteral("error"), error}, {QStringLiteral("problems"), QJsonArray()}};
}

}  // namespace arvenna
