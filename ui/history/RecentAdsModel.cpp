/*
 * Feeds the recorded ads to a list view, a page at a time. readPage() queries the store with the
 * current filter; reload() replaces the rows with the first page, and fetchMore() appends the next
 * one when the view asks for it. The number of rows held is also the offset of the next page, so a
 * row must leave m_rows when its ad leaves the store, or the next page would skip an ad.
 */
#include "ui/history/RecentAdsModel.h"

#include "core/history/AdStore.h"
#include "ui/history/AdListText.h"

#include <algorithm>
#include <iterator>

namespace {

// About three screens of the list; scrolling further reads the next page.
constexpr int pageSize = 100;

} // namespace

// The store is held by reference and must outlive the model. No rows are read until setFilter() or
// reload() is called.
RecentAdsModel::RecentAdsModel(AdStore& history, QObject* parent)
    : QAbstractListModel(parent), m_history(history)
{
}

void RecentAdsModel::setFilter(const QString& text)
{
    m_filter = text;
    reload();
}

void RecentAdsModel::reload()
{
    // A reset makes views drop their current row and selection, so the caller has to select again
    // afterwards.
    beginResetModel();
    m_rows = readPage(0, m_more);
    endResetModel();
}

std::vector<AdSummary> RecentAdsModel::readPage(int offset, bool& more) const
{
    // One row beyond the page tells whether there is another page. A page that cannot be read is
    // empty; the window's status line says why (AdStore::problems()).
    Result<std::vector<AdSummary>> page = m_history.search(m_filter, pageSize + 1, offset);
    std::vector<AdSummary> rows = page ? std::move(page).value() : std::vector<AdSummary>();
    // With 250 matches, offset 0 yields 101 rows: one is dropped and `more` is true. Offset 200
    // yields 50, and `more` is false. A failed read also ends with `more` false.
    more = rows.size() > static_cast<std::size_t>(pageSize);
    if (more)
        rows.pop_back();
    return rows;
}

void RecentAdsModel::forget(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

int RecentAdsModel::rowOf(qint64 id) const
{
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                    [id](const AdSummary& ad) { return ad.id == id; });
    return found == m_rows.cend() ? -1 : static_cast<int>(found - m_rows.cbegin());
}

// 0 stands for "no such row".
qint64 RecentAdsModel::idAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<std::size_t>(row)].id : 0;
}

QString RecentAdsModel::headingAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<std::size_t>(row)].heading : QString();
}

int RecentAdsModel::rowCount(const QModelIndex& parent) const
{
    // A list's rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RecentAdsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const AdSummary& ad = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return adListText(ad);
    case Qt::ToolTipRole:
        // A tooltip that looks like HTML is shown as HTML; a heading is shown as typed.
        return QStringLiteral("<p>%1</p>").arg(ad.heading.toHtmlEscaped());
    default:
        return {};
    }
}

bool RecentAdsModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_more;
}

void RecentAdsModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    bool more = false;
    std::vector<AdSummary> page = readPage(rowCount(), more);
    // Stored even when the page is empty, so that a failed read stops the view from asking again
    // until the next reload.
    m_more = more;
    if (page.empty())
        return;
    const int first = rowCount();
    // The last row is inclusive: 100 rows held and 50 read announce rows 100 to 149.
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(page.begin()),
                  std::make_move_iterator(page.end()));
    endInsertRows();
}
