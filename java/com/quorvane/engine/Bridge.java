package com.quorvane.engine;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;

/**
 * Reaches public members by name for the engine, which knows its arguments' types but no signatures. Without a
 * receiver, the member is a static one.
 */
final class Bridge {
    /** Stands for a null argument that is declared as a String. A plain null fits any class. */
    static final Object NULL_STRING = new Object();

    private Bridge() {}

    static Class<?> open(String name) throws ClassNotFoundException {
        return Class.forName(name, true, Bridge.class.getClassLoader());
    }

    static Object get(Class<?> owner, Object receiver, String name) throws ReflectiveOperationException {
        return owner.getField(name).get(receiver);
    }

    static Object call(Class<?> owner, Object receiver, String name, Object[] arguments) throws Throwable {
        Class<?>[] types = new Class<?>[arguments.length];
        for (int i = 0; i < arguments.length; i++) {
            types[i] = typeOf(arguments[i]);
            if (arguments[i] == NULL_STRING) arguments[i] = null;
        }
        try {
            return resolve(owner, receiver == null, name, types).invoke(receiver, arguments);
        } catch (InvocationTargetException e) {
            throw e.getCause();
        }
    }

    private static Class<?> typeOf(Object argument) {
        if (argument == NULL_STRING) return String.class;
        if (argument instanceof Integer) return int.class;
        if (argument instanceof Boolean) return boolean.class;
        return argument == null ? null : argument.getClass();
    }

    /** The most specific overload that takes these types without a conversion. */
    private static Method resolve(Class<?> owner, boolean isStatic, String name, Class<?>[] types)
            throws NoSuchMethodException {
        Method best = null;
        for (Method method : owner.getMethods()) {
            if (method.getName().equals(name)
                    && Modifier.isStatic(method.getModifiers()) == isStatic
                    && takes(method, types)
                    && (best == null || takes(best, method.getParameterTypes()))) {
                best = method;
            }
        }
        if (best == null) throw new NoSuchMethodException(owner.getName() + "." + name + Arrays.toString(types));
        return best;
    }

    private static boolean takes(Method method, Class<?>[] types) {
        Class<?>[] parameters = method.getParameterTypes();
        if (parameters.length != types.length) return false;
        for (int i = 0; i < types.length; i++) {
            boolean fits = types[i] == null ? !parameters[i].isPrimitive() : parameters[i].isAssignableFrom(types[i]);
            if (!fits) return false;
        }
        return true;
    }
}
