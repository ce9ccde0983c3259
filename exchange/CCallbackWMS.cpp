/*
 * Answers a download's notifications without acting on them: progress gets S_OK and the other
 * HRESULT methods E_NOTIMPL.
 */
#include "exchange/CCallbackWMS.h"

HRESULT CCallbackWMS::QueryInterface(const void*, void**) { return E_NOTIMPL; }
ULONG CCallbackWMS::AddRef() { return 0; }
ULONG CCallbackWMS::Release() { return 0; }
HRESULT CCallbackWMS::OnStartBinding(DWORD, void*) { return E_NOTIMPL; }
HRESULT CCallbackWMS::GetPriority(LONG*) { return E_NOTIMPL; }
HRESULT CCallbackWMS::OnLowResource(DWORD) { return E_NOTIMPL; }
// An E_ABORT from here would cancel the download, so the answer is S_OK whatever the figures.
HRESULT CCallbackWMS::OnProgress(ULONG, ULONG, ULONG, LPCWSTR) { return S_OK; }
HRESULT CCallbackWMS::OnStopBinding(HRESULT, LPCWSTR) { return E_NOTIMPL; }
HRESULT CCallbackWMS::GetBindInfo(DWORD*, void*) { return E_NOTIMPL; }
HRESULT CCallbackWMS::OnDataAvailable(DWORD, DWORD, void*, void*) { return E_NOTIMPL; }
HRESULT CCallbackWMS::OnObjectAvailable(const void*, void*) { return E_NOTIMPL; }
