// A text of fixed capacity on the stack, for the engine's working copies: rewriting an expression step by
// step needs no allocation. Writes past the capacity are dropped and remembered, so a stage that checks
// longerThan(limit) after each step can never read or write outside the buffer.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace expr::detail {

template <std::size_t Capacity>
class TextBuffer {
public:
    TextBuffer() = default;
    explicit TextBuffer(std::string_view text) { append(text); }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // More was written than the buffer holds, or the text is longer than `limit`.
    bool longerThan(std::size_t limit) const { return m_overflow || m_size > limit; }
    std::string_view view() const { return {m_chars, m_size}; }
    const char* data() const { return m_chars; }
    char operator[](std::size_t i) const { return m_chars[i]; }
    char& operator[](std::size_t i) { return m_chars[i]; }
    // The first and the last character; NUL for an empty text.
    char front() const { return m_size > 0 ? m_chars[0] : '\0'; }
    char back() const { return m_size > 0 ? m_chars[m_size - 1] : '\0'; }

    void clear()
    {
        m_size = 0;
        m_overflow = false;
    }
    void assign(std::string_view text)
    {
        clear();
        append(text);
    }
    void push_back(char c)
    {
        if (m_size < Capacity)
            m_chars[m_size++] = c;
        else
            m_overflow = true;
    }
    void append(std::string_view text)
    {
        std::size_t n = text.size();
        if (n > Capacity - m_size) {
            n = Capacity - m_size;
            m_overflow = true;
        }
        if (n > 0)
            std::memcpy(m_chars + m_size, text.data(), n);
        m_size += n;
    }
    void pop_back()
    {
        if (m_size > 0)
            --m_size;
    }
    void resize(std::size_t size)
    {
        if (size < m_size)
            m_size = size;
    }
    // Replaces `count` characters at `from` by `text`; false, and nothing changed, when the result would not fit.
    bool replace(std::size_t from, std::size_t count, std::string_view text)
    {
        if (m_size - count + text.size() > Capacity) {
            m_overflow = true;
            return false;
        }
        std::memmove(m_chars + from + text.size(), m_chars + from + count, m_size - from - count);
        if (!text.empty())
            std::memcpy(m_chars + from, text.data(), text.size());
        m_size = m_size - count + text.size();
        return true;
    }

private:
    std::size_t m_size = 0;
    bool m_overflow = false;
    char m_chars[Capacity];
};

// Big enough for any text a stage can make before it checks the length: the input field's 509 characters with
// every two-letter function name grown to a four-character token, or the work field's 637 with a value written
// into it.
using WorkText = TextBuffer<1280>;

} // namespace expr::detail
