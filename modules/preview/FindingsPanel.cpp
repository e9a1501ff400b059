#include "modules/preview/FindingsPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A label wraps only between words, so an address hundreds of characters long would widen the
// list past the window and be cut. An invisible break every few characters of a long word lets
// it wrap anywhere; what a screen reader gets (describe) stays as it is.
QString wrappable(const QString& text)
{
    constexpr int longestRun = 40;
    QString result;
    result.reserve(text.size() + text.size() / longestRun);
    int run = 0;
    for (const QChar ch : text) {
        run = ch.isSpace() ? 0 : run + 1;
        if (run > longestRun) {
            result += QChar(0x200B);
            run = 1;
        }
        result += ch;
    }
    return result;
}

} // namespace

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
    m_layout->setSpacing(6);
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
    auto* text = new QLabel(wrappable(describe(finding)), row);
    text->setObjectName(QStringLiteral("FindingText"));
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    // Its height follows its width, as word wrap makes it: a policy without that would give each
    // row one line's height, and long findings would be drawn over each other.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    text->setSizePolicy(policy);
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

int FindingsPanel::heightForRows(int rows, int width) const
{
    width -= 2 * frameWidth() + verticalScrollBar()->sizeHint().width() +
             m_layout->contentsMargins().left() + m_layout->contentsMargins().right();
    int height = m_layout->contentsMargins().top() + m_layout->contentsMargins().bottom();
    for (int i = 0; i < rows && i < m_layout->count() - 1; ++i) {
        const QWidget* row = m_layout->itemAt(i)->widget();
        height += row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
        height += m_layout->spacing();
    }
    return height + 2 * frameWidth();
}

void FindingsPanel::setFixesEnabled(bool enabled)
{
    for (QPushButton* button : m_fixButtons)
        button->setEnabled(enabled);
}
