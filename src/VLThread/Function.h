#pragma once
// Holders of a callable without arguments: a plain function, or a member function bound to
// an object. function<R> is what is handed around; its copies share one callable.

#include "Technic/SafePointer.h"

template <class R>
class function_obj_base {
public:
    virtual ~function_obj_base() {}
    virtual R operator()() = 0;
};

template <class R, class F>
class function_obj : public function_obj_base<R> {
public:
    explicit function_obj(const F& callable) : m_callable(callable) {}
    R operator()() override { return m_callable(); }

private:
    F m_callable;
};

// A member function of C without arguments and the object to call it on. The object is not
// owned: its owner keeps it alive longer than every thread that calls it.
template <class R, class C>
class bind_funcobj0 {
public:
    typedef R (C::*Method)();
    bind_funcobj0(Method method, C* object) : m_method(method), m_object(object) {}
    R operator()() const { return (m_object->*m_method)(); }

private:
    Method m_method;
    C* m_object;
};

template <class R>
class function {
public:
    function(R (*plain)()) : m_impl(new function_obj<R, R (*)()>(plain)) {}
    template <class C>
    function(const bind_funcobj0<R, C>& binding) : m_impl(new function_obj<R, bind_funcobj0<R, C>>(binding)) {}
    virtual ~function() {}

    R operator()() const { return (*m_impl)(); }

private:
    SafePointer<function_obj_base<R>> m_impl;
};
