#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// The reason an operation gave no result: one sentence a person reads, already translated.
struct Failure
{
    QString reason;
};

// What an operation gives where its caller decides what a failure means: a value, or the reason
// there is none. Where the caller cannot go on, the operation throws an AppError instead.
//
//     Result<QByteArray> read(...);            return Failure{tr("The file is a folder.")};
//     if (const auto bytes = read(path)) use(bytes.value()); else say(bytes.reason());
template <typename T = void> class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : m_state(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(m_state); }
    T& value() & { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }

    // Empty when the operation succeeded.
    QString reason() const { return ok() ? QString() : std::get<1>(m_state).reason; }

private:
    std::variant<T, Failure> m_state;
};

// An operation that gives nothing but success or the reason it failed.
template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_reason(std::move(failure.reason)) {}

    static Result success() { return {}; }

    bool ok() const { return !m_reason.has_value(); }
    explicit operator bool() const { return ok(); }

    // Empty when the operation succeeded.
    QString reason() const { return m_reason.value_or(QString()); }

private:
    std::optional<QString> m_reason;
};
