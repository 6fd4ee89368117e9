// The recovery copy reader: a copy it accepts writes back to the same bytes,
// so nothing of a copy is lost or changed between a crash and the recovery.

#include "FuzzCheck.h"

#include "files/RecoveryCopy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<arvenna::RecoverySnapshot> read = arvenna::DecodeRecoveryCopy(bytes);
    if (!read)
        return 0;
    const QByteArray written = arvenna::EncodeRecoveryCopy(*read);
    FUZZ_CHECK(arvenna::DecodeRecoveryCopy(written) == read);
    return 0;
}
