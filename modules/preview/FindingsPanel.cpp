#include "modules/preview/FindingsPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

FindingsPanel::FindingsPanel(QWidget* parent)
    : QScrollArea(parent), m_rows(new QWidget), m_layout(new QVBoxLayout(m_rows))
{
    setObjectName(QStringLiteral("Findings"));
    setAccessibleName(tr("Listing check"));
    // One tab stop for the list itself, where a screen reader reads the findings and the arrow
    // keys scroll them; the fix buttons follow it.
    setFocusPolicy(Qt::StrongFocus);
    setWidgetResizable(true);
    setFrameShape(QFrame::StyledPanel);
    m_layout->setContentsMargins(4, 4, 4, 4);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
    setWidget(m_rows);
}

QString FindingsPanel::describe(const ListingFinding& finding)
{
    const QString severity =
        finding.severity == ListingFinding::Severity::Fault ? tr("Fault") : tr("Note");
    QString line = tr("%1 · %2: %3").arg(severity, adEntryName(finding.entry), finding.message);
    if (!finding.context.isEmpty())
        line += QLatin1Char('\n') + tr("Near “%1”").arg(finding.context);
    return line;
}

void FindingsPanel::showFindings(const std::vector<ListingFinding>& findings)
{
    if (findings == m_shown && !m_shown.empty()) {
        setFixesEnabled(true);
        return;
    }
    m_shown = findings;
    m_fixButtons.clear();
    while (m_layout->count() > 1) {
        QLayoutItem* item = m_layout->takeAt(0);
        delete item->widget();
        delete item;
    }
    // Thousands of rows would hold the window for long, and nobody reads past the first ones.
    constexpr std::size_t mostRows = 100;
    const std::size_t rows = std::min(findings.size(), mostRows);
    QStringList lines;
    for (std::size_t i = 0; i < rows; ++i) {
        addRow(findings[i], static_cast<int>(i));
        lines << describe(findings[i]);
    }
    if (rows < findings.size()) {
        auto* more = new QLabel(
            tr("… and %n more.", nullptr, static_cast<int>(findings.size() - rows)), m_rows);
        more->setObjectName(QStringLiteral("MoreFindings"));
        m_layout->insertWidget(m_layout->count() - 1, more);
    }
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
    setVisible(!findings.empty());
}

void FindingsPanel::addRow(const ListingFinding& finding, int index)
{
    auto* row = new QWidget(m_rows);
    row->setObjectName(QStringLiteral("Finding"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(describe(finding), row);
    text->setObjectName(QStringLiteral("FindingText"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout->addWidget(text, 1);
    if (finding.fix) {
        // The label is plain text: an '&' in it ("Write &lt;") is shown, not taken as a shortcut.
        auto* button =
            new QPushButton(QString(finding.fix->label).replace(u'&', QStringLiteral("&&")), row);
        button->setObjectName(QStringLiteral("FixButton"));
        button->setAccessibleName(finding.fix->label);
        button->setAutoDefault(false);
        button->setAccessibleDescription(describe(finding));
        connect(button, &QPushButton::clicked, this, [this, index] { emit fixChosen(index); });
        layout->addWidget(button, 0, Qt::AlignTop);
        m_fixButtons.push_back(button);
    }
    m_layout->insertWidget(m_layout->count() - 1, row);
}

void FindingsPanel::setFixesEnabled(bool enabled)
{
    for (QPushButton* button : m_fixButtons)
        button->setEnabled(enabled);
}
