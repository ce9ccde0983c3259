#pragma once
// The status callback of every map-server download: it lives on the
// caller's stack for the download, counts no references, and lets the
// download go on whatever its progress.
#include "platform/UrlMon.h"

class CCallbackWMS : public IBindStatusCallback {
public:
    HRESULT QueryInterface(const void* iid, void** objeto) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT OnStartBinding(DWORD reservado, void* binding) override;
    HRESULT GetPriority(LONG* prioridad) override;
    HRESULT OnLowResource(DWORD reservado) override;
    HRESULT OnProgress(ULONG progreso, ULONG progresoMaximo, ULONG estado, LPCWSTR texto) override;
    HRESULT OnStopBinding(HRESULT resultado, LPCWSTR error) override;
    HRESULT GetBindInfo(DWORD* opciones, void* info) override;
    HRESULT OnDataAvailable(DWORD opciones, DWORD tamano, void* formato, void* medio) override;
    HRESULT OnObjectAvailable(const void* iid, void* objeto) override;
};
