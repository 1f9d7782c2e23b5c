// The sink's transfer buffer.
#include "engine/scanimg.h"

#include "engine/scanutil.h"

#include <cstring>

// Hands out one zero-filled transfer buffer per image: the first request sets its size, later
// requests get the same block cleared again, and only FreeBuffers makes room for another size. A
// pixel type lookup stands beside it.
CImageObject::~CImageObject()
{
    FreeBuffers();
}

BOOL CImageObject::GetTransferBuffer(ImageTransferRequest& request)
{
    if (!m_hTransfer)
    {
        if (request.requested == 0)
            return FALSE;
        m_hTransfer = TrackedGlobalAlloc(GMEM_FIXED | GMEM_DDESHARE | GMEM_ZEROINIT, request.requested);
        if (!m_hTransfer)
            return FALSE;
        m_TransferSize = request.requested;
    }
    // A fixed block's handle is its address.
    request.buffer = static_cast<BYTE*>(static_cast<void*>(m_hTransfer));
    // After a first request of 4000 bytes, a later one for 8000 is still granted 4000, so callers
    // must go by this value.
    request.granted = m_TransferSize;
    std::memset(request.buffer, 0, m_TransferSize);
    return TRUE;
}

void CImageObject::FreeBuffers()
{
    TrackedGlobalFree(m_hTransfer);
    m_hTransfer = nullptr;
    m_TransferSize = 0;
    m_RowBuffer.clear();
    m_RowBuffer.shrink_to_fit();
}

bool CImageObject::OwnsTransferBuffer(const void* buffer, TW_UINT32 length) const
{
    // Only the block's start address matches, not a pointer into it.
    return m_hTransfer && buffer == static_cast<const void*>(m_hTransfer) && length <= m_TransferSize;
}

int ImageKindOfPixelType(long pixelType)
{
    switch (pixelType)
    {
    case TWPT_BW:
        return SCANKIND_BW;
    case TWPT_GRAY:
        return SCANKIND_GREY;
    case TWPT_RGB:
        return SCANKIND_COLOR;
    case TWPT_PALETTE:
        return SCANKIND_PALETTE;
    default:
        return 0;
    }
}
