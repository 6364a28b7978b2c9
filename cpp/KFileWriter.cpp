/*
 * Wraps a C stdio stream opened for writing and turns every failed call into std::runtime_error
 * built from errno. Impl::open guards each write, so writing after close throws EBADF instead of
 * touching a freed stream.
 */
#include "cpp/KFileWriter.h"

#include "platform/PosixFiles.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace cpp {

struct KFileWriter::Impl
{
    std::string name;
    std::FILE* file = nullptr;

    [[noreturn]] void throwError(int error) const
    {
        throw std::runtime_error(platform::fileErrorText("", name, error));
    }

    std::FILE* open() const
    {
        if (file == nullptr)
            throwError(EBADF); // written after close
        return file;
    }
};

KFileWriter::KFileWriter(const std::string& name) : d(new Impl)
{
    d->name = name;
    d->file = std::fopen(name.c_str(), "w");
    if (d->file == nullptr)
        d->throwError(errno);
}

KFileWriter::~KFileWriter()
{
    if (d->file != nullptr)
        std::fclose(d->file);
}

void KFileWriter::putChar(char c)
{
    // On success putc returns the byte as an unsigned char, so only a failure gives EOF.
    if (std::putc(static_cast<unsigned char>(c), d->open()) == EOF)
        d->throwError(errno);
}

void KFileWriter::write(const void* buffer, std::size_t count)
{
    // A zero count writes nothing and does not check whether the file was closed.
    if (count > 0 && std::fwrite(buffer, 1, count, d->open()) != count)
        d->throwError(errno);
}

void KFileWriter::putString(const std::string& text)
{
    write(text.data(), text.size());
}

void KFileWriter::close()
{
    if (d->file == nullptr)
        return;
    std::FILE* file = d->file;
    // Cleared before fclose, so a failing close leaves nothing for the destructor to close a
    // second time.
    d->file = nullptr;
    if (std::fclose(file) != 0)
        d->throwError(errno);
}

} // namespace cpp
